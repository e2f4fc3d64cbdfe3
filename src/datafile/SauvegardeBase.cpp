#include "datafile/SauvegardeBase.h"
#include "framework/base/Crochets.h"

#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/ControlesLecture.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Utilisateur.h"
#include "framework/base/Patience.h"
#include "platform/TexteAscii.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "framework/files/Registre.h"

#include <filesystem>

namespace fs = std::filesystem;

const char* const ExtensionBaseParDefaut = ".vok";
const char* const NomNouvelleBase = "Sans_Nom";

namespace {

int32_t MessageSauvegarde(const std::string& texte, const std::string& titre, int32_t boutons, int32_t genre = 0)
{
    return AfficherMessage(true, texte, titre, true, 0, boutons, genre);
}

bool CheminExiste(const std::string& nom)
{
    std::error_code e;
    return fs::exists(fs::symlink_status(nom, e));
}

bool EnLectureSeule(const std::string& nom)
{
    std::error_code e;
    const fs::perms p = fs::status(nom, e).permissions();
    return !e && (p & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none;
}

bool ExtensionParDefaut(const std::string& nom)
{
    return EgauxSansCasseAscii(fs::path(nom).extension().string(), ExtensionBaseParDefaut);
}

std::string AvecExtensionParDefaut(const std::string& nom)
{
    fs::path p(nom);
    if (!p.has_extension())
        p += ExtensionBaseParDefaut;
    return p.string();
}

// Two names of one base, extensions aside.
bool MemeBase(const std::string& a, const std::string& b)
{
    fs::path pa(NomNormalise(a)), pb(NomNormalise(b));
    return (pa.parent_path() / pa.stem()) == (pb.parent_path() / pb.stem());
}

// Takes the lock of the base (or only tries it), telling the user why it cannot be had.
bool PrendreVerrou(const std::string& nom, bool test = false)
{
    RefusVerrou refus;
    if (CreerVerrou(nom, test, &refus))
        return true;
    MessageSauvegarde(TexteRefusVerrou(refus, nom), TraduireCle("WinFichier/EcritureImpossible"), BoutonsMessage::OK,
                      GenreMessage::Alerte);
    return false;
}

void ChoisirUtilisateur()
{
    SelectionnerUtilisateurCourant();
}

void Actualiser(const std::function<void()>& crochet)
{
    if (crochet)
        crochet();
}

void PrendreNom(const std::string& nom)
{
    TFichier& entree = EntreeFichierBase(NumeroBaseCourante);
    entree.SetNomFichier(fs::path(nom).filename().string());
    entree.SetRepertoire(fs::path(nom).parent_path().string());
}

// Puts a value back on leaving, whatever way the block is left.
template <class T>
class Remise {
public:
    Remise(T& variable, T valeur) : FVariable(variable), FAncienne(variable) { FVariable = std::move(valeur); }
    ~Remise() { FVariable = FAncienne; }
    Remise(const Remise&) = delete;
    Remise& operator=(const Remise&) = delete;

private:
    T& FVariable;
    T FAncienne;
};

class NomBaseRemis {
public:
    explicit NomBaseRemis(const std::string& temporaire) : FNom(NomBaseCourante()) { FixerNomBaseCourante(temporaire); }
    ~NomBaseRemis() { FixerNomBaseCourante(FNom); }
    NomBaseRemis(const NomBaseRemis&) = delete;
    NomBaseRemis& operator=(const NomBaseRemis&) = delete;

private:
    std::string FNom;
};

// The save dialog, asked until it gives a name that can be written or is cancelled.
std::optional<std::string> DemanderNom(const TDemandeFichier& demande)
{
    if (!CrochetsOuverture().ChoisirFichierEnregistrement)
        return std::nullopt;
    std::optional<std::string> choix = CrochetsOuverture().ChoisirFichierEnregistrement(demande);
    if (!choix || choix->empty())
        return std::nullopt;
    std::string nom = NomNormalise(AvecExtensionParDefaut(*choix));
    if (NomVerrou(nom).empty())
        return std::string(); // not a file name: asked again
    return nom;
}

} // namespace

// ---- saving ----

bool EnregistrerBase(bool silencieux)
{
    if (ModeConsultation())
        return false;
    if (BaseCourante() == nullptr || NomBaseCourante().empty())
        return false;
    const std::string nom = NomBaseCourante();
    if (ExtensionParDefaut(nom)) {
        bool enregistree = false;
        ExecuterSousPatience(TraduireCle("WinReseau/EnregistrementEnCours"),
                             [&] { enregistree = EnregistrerBaseCourante(); });
        if (!enregistree)
            return false;
        ExecuterSousPatience(TraduireCle("WinReseau/EnregistrementParametresUtil"), [] { EcrireConfigurationBase(); });
        Actualiser(CrochetsOuverture().ActualiserTitre);
        EntreeFichierBase(NumeroBaseCourante).SetModifie(false);
        ToutesBasesModifiees = false;
        if (NumeroBaseCourante == 0)
            Actualiser(CrochetsOuverture().ExporterApresEnregistrement);
        return true;
    }
    // A backup, temporary or archive file opened directly is saved as a base of the default extension.
    fs::path renomme(nom);
    renomme.replace_extension(ExtensionBaseParDefaut);
    const std::string nouveau = renomme.string();
    (void)silencieux; // the renaming is always told: the user must know where the base now lives
    MessageSauvegarde(TraduireCleFormat("WinFichierRenomme_SS", {nom, nouveau}), "", BoutonsMessage::OK);
    if (CheminExiste(nouveau) &&
        MessageSauvegarde(TraduireCleFormat("WinFichifichierExisteDeja", {"\n"}), "", BoutonsMessage::Oui | BoutonsMessage::Non,
                1) != ResultatMessage::Oui)
        return false;
    ChoisirUtilisateur();
    // The base is taken on under its new name without being read again (same lock: same folder and stem).
    FixerNomBaseCourante(nouveau);
    if (!EnregistrerBase(silencieux)) {
        FixerNomBaseCourante(nom);
        return false;
    }
    MemoriserBase(nouveau);
    Actualiser(CrochetsOuverture().ActualiserMenu);
    Actualiser(CrochetsOuverture().ActualiserTitre);
    PrendreNom(nouveau);
    return true;
}

std::optional<std::string> ChoisirCibleEnregistrementSous()
{
    const std::string base = NomBaseCourante();
    TDemandeFichier demande;
    demande.Titre = TraduireCle("WinFichier/EnregistrerSous");
    demande.Dossier = fs::path(base).parent_path().string();
    if (fs::path(base).stem().string() != NomNouvelleBase)
        demande.Nom = fs::path(base).stem().string() + ExtensionBaseParDefaut;
    for (;;) {
        std::optional<std::string> choix = DemanderNom(demande);
        if (!choix)
            return std::nullopt;
        const std::string& nom = *choix;
        if (nom.empty()) {
            MessageSauvegarde(TraduireCle("WinConst/CheminInvalide"), "", BoutonsMessage::OK, GenreMessage::Alerte);
            continue;
        }
        if (CheminExiste(nom)) {
            if (EnLectureSeule(nom)) {
                MessageSauvegarde(TraduireCleFormat("WinFichierLectureSeule_S", {nom}), TraduireCle("WinFichier/EcritureImpossible"),
                        BoutonsMessage::OK, GenreMessage::Alerte);
                continue;
            }
            if (MessageSauvegarde(TraduireCleFormat("WinFichier/FichierExisteDeja", {"\n"}), "",
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
                continue;
        } else if (EgauxSansCasseAscii(fs::path(base).extension().string(), ".arch") &&
                   CrochetsDeLaSauvegardeAutomatique().ConfirmerEnregistrementDansArchives &&
                   !CrochetsDeLaSauvegardeAutomatique().ConfirmerEnregistrementDansArchives(nom)) {
            continue;
        }
        // The base's own lock would refuse the test below.
        if (MemeBase(nom, base))
            LibererVerrou(base);
        if (!PrendreVerrou(nom, true))
            continue;
        return nom;
    }
}

bool EnregistrerBaseSous()
{
    if (ModeConsultation())
        return false;
    Actualiser(CrochetsOuverture().AvantEnregistrementSous);
    const std::string ancien = NomBaseCourante();
    std::optional<std::string> cible = ChoisirCibleEnregistrementSous();
    if (!cible)
        return false;
    const bool autre = !MemeBase(*cible, ancien);
    if (autre)
        LibererVerrou(ancien);
    if (!PrendreVerrou(*cible)) {
        if (autre)
            CreerVerrou(ancien);
        return false;
    }
    ChoisirUtilisateur();
    // Taken on under the new name without being read again; its settings are written with the save.
    FixerNomBaseCourante(*cible);
    if (!EnregistrerBase(false)) {
        // The base goes on under its own name and lock: the failure is already told.
        if (autre) {
            LibererVerrou(*cible);
            FixerNomBaseCourante(ancien);
            CreerVerrou(ancien);
        } else {
            FixerNomBaseCourante(ancien);
        }
        return false;
    }
    MemoriserBase(*cible);
    Actualiser(CrochetsOuverture().ActualiserMenu);
    PrendreNom(*cible);
    EntreeFichierBase(NumeroBaseCourante).SetCharge(true);
    return true;
}

bool EnregistrerCopieSous(const std::string& nomFichier, bool confirmer)
{
    if (BaseCourante() == nullptr || nomFichier.empty())
        return false;
    if (confirmer && CheminExiste(nomFichier) &&
        MessageSauvegarde(TraduireCleFormat("WinFichier/FichierExisteDeja", {"\n"}), "", BoutonsMessage::Oui | BoutonsMessage::Non,
                1) != ResultatMessage::Oui)
        return false;
    // The existing target stays until the new file is complete: the save writes beside it and swaps.
    NomBaseRemis nom(nomFichier);
    Remise<bool> copie(CopieEnCours, true);
    return EnregistrerCopieBaseCourante();
}

bool BaseJamaisEnregistree(int32_t numeroBase)
{
    const TFichier& f = EntreeFichierBase(numeroBase);
    return f.Repertoire().empty() || f.NomFichier().empty();
}

bool NouvelleBase(const std::function<void()>& routine, const TDemandeNouvelleBase& creation)
{
    TDemandeFichier demande;
    demande.Titre = TraduireCle("WinFichier/EnregistrerNouveauSous");
    demande.Nom = NomNouvelleBase;
    demande.Dossier = fs::path(LireValeurSession("Smp")).parent_path().string();
    std::optional<std::string> choix = DemanderNom(demande);
    if (!choix)
        return false;
    if (choix->empty()) {
        MessageSauvegarde(TraduireCle("WinConst/CheminInvalide"), "", BoutonsMessage::OK, GenreMessage::Alerte);
        return false;
    }
    const std::string nom = *choix;
    if (!creation.NomExclu.empty() && MemeBase(nom, creation.NomExclu)) {
        MessageSauvegarde(TraduireCleFormat("WinFichierNouvelleBaseSource_S", {nom}),
                          TraduireCle("WinFichier/EcritureImpossible"), BoutonsMessage::OK);
        return false;
    }
    // The base open in this slot is closed first, so that nothing of it goes into the new one.
    if (!FermerBaseApresEnregistrement())
        return false;
    if (ModeConsultation())
        return false;
    const bool existe = CheminExiste(nom);
    if (existe) {
        if (EnLectureSeule(nom)) {
            MessageSauvegarde(TraduireCleFormat("WinFichierLectureSeule_S", {nom}), TraduireCle("WinFichier/EcritureImpossible"),
                    BoutonsMessage::OK, GenreMessage::Alerte);
            return false;
        }
        if (!PrendreVerrou(nom))
            return false;
        if (MessageSauvegarde(TraduireCleFormat("WinFichier/FichierExisteDeja", {"\n"}), "",
                    BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui) {
            LibererVerrou(nom);
            return false;
        }
        // The old base's settings and temporary copy go; the old file itself is replaced only by the
        // complete new base, and stays as its backup. A base written later keeps them until then.
        for (const char* extension : {".CFG", ".Tmp"}) {
            if (!creation.Enregistrer)
                break;
            fs::path compagnon(nom);
            compagnon.replace_extension(extension);
            std::error_code e;
            fs::remove(compagnon, e);
        }
    } else if (!PrendreVerrou(nom)) {
        return false;
    }
    bool cree = false;
    {
        SauvegardeAutoSuspendue pause;
        FixerNomBaseCourante(nom);
        InitialiserVersionDuProgramme(EnteteBaseCourante());
        // The new base is built in memory and written once complete: the file on disk is never a
        // half-made base.
        if (routine)
            routine();
        MarquerBaseConnectee();
        LireConfigurationBase();
        InitialiserToutesLesTables();
        if (const auto& parametres = CrochetsDesParametresBase().NouvelleBase)
            parametres(EnteteBaseCourante(), TraduireCle("WinFichiCommentaireFichier"));
        ExecuterDefautsNouvelleBase();
        PrendreNom(nom);
        EntreeFichierBase(NumeroBaseCourante).SetCharge(true);
        MarquerBaseModifiee();
        cree = !creation.Enregistrer || EnregistrerBase(true);
    }
    if (cree) {
        if (creation.Enregistrer)
            MemoriserBase(nom);
        Actualiser(CrochetsOuverture().ActualiserMenu);
        AppliquerDefautsSauvegardeAutomatique();
        return true;
    }
    // Nothing half-made stays: the tables go (no settings written for a base that was not saved) and
    // the lock is released.
    ErreurChargement() = true;
    LibererBaseCourante(nom);
    return false;
}

void InscrireSauvegardeBase()
{
    VOK_UNITE_INSCRITE();
    CrochetsOuvertureNoyau& noyau = CrochetsDeLOuvertureNoyau();
    noyau.EnregistrerBase = EnregistrerBase;
    noyau.EnregistrerBaseSous = EnregistrerBaseSous;
}
