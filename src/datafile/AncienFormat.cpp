/*
 * Turns an old-format file, loaded whole into memory, into the current base.
 * LireEnteteAncienFormat consumes the leading words and the header, then the registered table and
 * block readers go on from where the same stream stands, so their order is the layout of the file.
 * A refusal travels as EReadVokError up to the two entry points, which set the error flag, show
 * the message and answer false. Version, error flag and suspended checks are shared globals, and
 * later units plug in through crochets. Apart from that, it writes the temporary copy of a base
 * and reads nomenclature text files.
 */
#include "datafile/AncienFormat.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"

#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/EtapesChargement.h"
#include "datafile/EtatBase.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Patience.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/LectureBornee.h"
#include "framework/files/Registre.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every box of the old-format reader tells a failure.
void SignalerEchecAncienFormat(const std::string& texte)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
}

// The whole file, refused beyond what a 32-bit file position can reach.
bool LireOctetsFichier(const std::string& nom, std::vector<uint8_t>& octets)
{
    std::ifstream f(nom, std::ios::binary);
    if (!f)
        return false;
    f.seekg(0, std::ios::end);
    const std::streamoff taille = f.tellg();
    // A failed tellg answers -1, caught by the first test before the cast would turn it into a
    // huge size.
    if (taille < 0 || uint64_t(taille) > 0xFFFFFFFFull)
        return false;
    f.seekg(0);
    octets.resize(size_t(taille));
    if (taille > 0)
        f.read(reinterpret_cast<char*>(octets.data()), taille);
    // A read that falls short leaves the stream failed and answers false, although the vector
    // already has its full size. An empty file passes with no bytes; it is the header reading that
    // then has to deal with it.
    return bool(f);
}

bool ConsultationParEntete()
{
    // With no permission routine installed, consultation is allowed.
    const auto& etapes = EtapesDuChargement();
    return !etapes.AncienneBaseAutoriseConsultation || etapes.AncienneBaseAutoriseConsultation();
}

// Clears the suspension of the checks whatever way the reading ends.
struct FinLectureForcee {
    ~FinLectureForcee() { ControlesSuspendus = false; }
};

} // namespace

// ---- header ----

void LireEnteteAncienFormat(TFluxAncienFormat& flux)
{
    // Cleared first, so that a failure left by an earlier reading does not stick to this one; the
    // callers set it again in their catch.
    ErreurChargement() = false;
    // 1. Magic and major version.
    const uint16_t magique = flux.Lire16();
    const uint16_t majeure = flux.Lire16();
    if (magique != MagiqueBaseAncienne || majeure > MajeureMaxAncienFormat)
        RefuserLecture(TraduireCle("WinFichiMauvaiseVersion"));
    // 2. The old header record: minor, release and build first.
    uint8_t enregistrement[TailleEnregistrementEnteteAncien];
    // The whole 64-byte record is consumed even though six bytes are used here: the stream must
    // stand just after it for the record counts, and the settings routine below gets the full
    // record.
    flux.LireOctets(enregistrement, sizeof enregistrement);
    TypeVersion v;
    FixerNomVersion(v, "VOK");
    // The major number comes from the second word of the file; the record supplies the other three
    // parts.
    v.Majeure = majeure;
    v.Mineure = octets::GetU16(enregistrement);
    v.Revision = octets::GetU16(enregistrement + 2);
    v.Construction = octets::GetU16(enregistrement + 4);
    // Stored before the remaining checks, so a file refused further down still leaves its version
    // here.
    EnteteBaseCourante() = v;
    // 3. Nothing before 6.1 is read.
    if (v.Majeure < 6 || (v.Majeure == 6 && v.Mineure == 0))
        RefuserLecture(TraduireCle("WinFichiPasInfA6Point1"));
    // 4. Consultation follows the base's permission however it was entered.
    if (ModeConsultation() && !ConsultationParEntete())
        RefuserLecture(TraduireCle("WinFichiLireBaseConsultation"));
    // 5. The base's settings.
    const auto& etapes = EtapesDuChargement();
    // Runs before the later-release check, so a file refused by step 6 has already handed over its
    // settings.
    if (etapes.LireEnteteAncien)
        etapes.LireEnteteAncien(enregistrement, v);
    // 6. Written by a later release of version 13.
    if (v.Majeure == 13 && (v.Mineure > 0 || v.Revision > 5)) {
        // 13.0.5 does not come here, while 13.0.6 and 13.1.0 do; majors above 13 were already
        // refused along with the magic word.
        TypeVersion programme;
        InitialiserVersionDuProgramme(programme);
        RefuserLecture(TraduireCle("WinFichiErreurFichierLu") + TraduireCle("WinFichiErreurVersionLueSupVersion") + " " +
                LibelleVersion(programme, "", "", 3));
    }
    // 7. Record counts.
    if (etapes.LireComptesAncienFormat)
        etapes.LireComptesAncienFormat(flux, v);
}

bool LireEnteteAncienneBase(const std::string& nomFichier)
{
    // The whole file is loaded although the header alone is examined. The version read goes to
    // EnteteBaseCourante, as in a full reading, so calling this replaces what was there.
    std::vector<uint8_t> octets;
    if (!LireOctetsFichier(nomFichier, octets)) {
        SignalerEchecAncienFormat(TraduireCle("WinConst/FichierInvalide"));
        return false;
    }
    try {
        TFluxAncienFormat flux(octets);
        LireEnteteAncienFormat(flux);
        return true;
    } catch (const EReadVokError& e) {
        ErreurChargement() = true;
        // A refusal without text is silent: the flag and the false answer are then the sole signs
        // of it.
        if (!e.Message.empty())
            SignalerEchecAncienFormat(e.Message);
        return false;
    }
}

// ---- body ----

bool LireAncienneBase(const std::string& nomFichier)
{
    const std::string nom = NomNormalise(nomFichier);
    const int32_t slot = NumeroBaseCourante;
    // Asked before anything is recreated or connected, so a refusal here needs no cleanup.
    if (!DemanderAccesBase(nom, ClesAccesBase{"WinFichiLabase", "WinFichinexistepas", true}))
        return false;
    // Declared before the flag is set, so each exit below, by return or by exception, restores the
    // checks.
    FinLectureForcee fin;
    // Holding Shift suspends the checks for this reading; without a keyboard routine they stay
    // active.
    ControlesSuspendus = CrochetsOuverture().ToucheMajEnfoncee && CrochetsOuverture().ToucheMajEnfoncee();
    AppliquerDefautsSauvegardeAutomatique();

    std::vector<uint8_t> octets;
    // From here on the previous contents are gone, so the failure paths below must release the
    // base instead of just returning.
    RecreerToutesLesTables();
    MarquerBaseConnectee();
    try {
        // An unreadable file is raised as a refusal too, so it goes through the same cleanup in
        // the catch as a bad header.
        if (!LireOctetsFichier(nom, octets))
            RefuserLecture(TraduireCle("WinFichiChargementImpossible"));
        TFluxAncienFormat flux(octets);
        LireEnteteAncienFormat(flux);
        // A copy, so the readers and the conversion all receive the version of the file even if
        // the current header changes while they run.
        const TypeVersion version = EnteteBaseCourante();
        EtatBaseCourante().ModeConversion = BaseAnterieureAuProgramme();
        std::string message;
        if (EtatBaseCourante().ModeConversion) {
            TypeVersion programme;
            InitialiserVersionDuProgramme(programme);
            message = TraduireCle("WinFichiConversiondelabase") + " " + TraduireCle("WinFichide") + " " +
                      LibelleVersion(version, "", "", 4) + TraduireCle("WinFichiEn") +
                      LibelleVersion(programme, "", "", 4);
        } else {
            message = TraduireCle("WinFichiLecturedelabase");
        }
        ExecuterSousPatience(message, [&] {
            // Tables first, then blocks: both advance the one stream, so swapping them or skipping
            // a reader would make the following ones decode the wrong bytes.
            PourChaqueLecteurTableAncienFormat([&](const TLecteurAncienFormat& lire) { lire(flux, version); });
            PourChaqueLecteurBlocAncienFormat([&](const TLecteurAncienFormat& lire) { lire(flux, version); });
            ExecuterEtapesApresAncienFormat();
            // Conversion and follow-up steps concern the main base alone. The conversion comes
            // first because the follow-up steps work on the tables it completes.
            if (slot == 0) {
                if (const auto& convertir = CrochetsDeLAncienFormat().CompleterEtConvertir)
                    convertir(version);
                if (const auto& traitements = CrochetsDeLOuvertureNoyau().TraitementsApresChargement)
                    traitements();
            }
        });
    } catch (const EReadVokError& e) {
        ErreurChargement() = true;
        if (!e.Message.empty())
            SignalerEchecAncienFormat(e.Message);
        LibererBaseCourante(nom);
        if (CrochetsOuverture().AfficherPanneauDemarrage)
            CrochetsOuverture().AfficherPanneauDemarrage();
        return false;
    }
    // The password is checked once the base is loaded, so a refusal has to undo the load. Unlike
    // the catch above, this path leaves the error flag alone and shows no message of its own.
    if (ModeConsultation() && !MotDePasseConsultationAccepte()) {
        LibererBaseCourante(nom);
        if (CrochetsOuverture().AfficherPanneauDemarrage)
            CrochetsOuverture().AfficherPanneauDemarrage();
        return false;
    }
    // The entry of the slot is filled in only now, when no failure path remains, so a refused file
    // is never recorded as loaded here.
    TFichier& entree = EntreeFichierBase(slot);
    entree.SetNomFichier(fs::path(nom).filename().string());
    entree.SetRepertoire(fs::path(nom).parent_path().string());
    entree.SetCharge(true);
    entree.SetConsulte(ModeConsultation());
    // Read from an older layout: the base differs from its file until saved.
    MarquerBaseModifiee();
    if (slot == 0 && CrochetsOuverture().ActualiserApresOuverture)
        CrochetsOuverture().ActualiserApresOuverture();
    // Calendars of the old format became periods: the user is told, until he asks not to be.
    if (slot == 0 && CrochetsDeLAncienFormat().InformerConversionCalendriers)
        CrochetsDeLAncienFormat().InformerConversionCalendriers();
    MemoriserBase(nom);
    if (CrochetsOuverture().ActualiserMenu)
        CrochetsOuverture().ActualiserMenu();
    return true;
}

// ---- temporary copy ----

std::string CheminCopieTemporaire()
{
    const fs::path base(NomBaseCourante());
    fs::path copie = base;
    // A base "A/ecole.abc" gives "A/ecole.Tmp"; on a removable drive only "ecole.Tmp" is kept and
    // placed in the user's data folder.
    copie.replace_extension(".Tmp");
    if (LecteurAmovible(base.string()))
        copie = DossierDonneesUtilisateur() / copie.filename();
    return copie.string();
}

bool EnregistrerCopieTemporaire()
{
    // Without a name, the path built would be a bare ".Tmp".
    if (NomBaseCourante().empty())
        return false;
    return EnregistrerCopieSous(CheminCopieTemporaire(), false);
}

bool SauvegardeTemporaire()
{
    TFichier& entree = EntreeFichierBase(NumeroBaseCourante);
    // True here means that there was nothing to copy, which a caller must not take as proof that a
    // copy exists.
    if (!entree.Charge() || !entree.Modifie() || !ToutesBasesModifiees)
        return true;
    // A base still bearing the default creation name is not copied; the comparison ignores folder
    // and extension.
    if (fs::path(NomBaseCourante()).stem().string() == TraduireCle("WinFichiNomCreation"))
        return true;
    if (!EnregistrerCopieTemporaire())
        return false;
    // Cleared after a successful copy only, so a failure is tried again at the next call. The
    // modified mark of the entry stays, since the real file is still out of date.
    ToutesBasesModifiees = false;
    return true;
}

// ---- nomenclatures ----

CrochetsAncienFormat& CrochetsDeLAncienFormat()
{
    static CrochetsAncienFormat crochets;
    return crochets;
}

void InscrireAncienFormat()
{
    VOK_UNITE_INSCRITE();
    CrochetsOuvertureNoyau& noyau = CrochetsDeLOuvertureNoyau();
    noyau.LireAncienneBase = LireAncienneBase;
    noyau.LireEnteteAncienneBase = LireEnteteAncienneBase;
}

bool LignesNomenclatures(std::string_view contenu, const std::string& nomFichier, std::vector<std::string>& lignes)
{
    lignes.clear();
    std::string ligne;
    // Counts empty lines as well, so the number in the message is the line's place in the file.
    size_t numero = 1;
    bool refus = false, tropDeLignes = false;
    auto rendre = [&] {
        if (!ligne.empty()) {
            // Tested before adding: 20000 non-empty lines pass and the next one refuses the file.
            // Empty lines do not count.
            if (lignes.size() == NombreMaxLignesNomenclatures)
                tropDeLignes = true;
            else
                lignes.push_back(Windows1252VersUtf8(ligne));
        }
        ligne.clear();
        ++numero;
    };
    // Lines end at a carriage return or a line feed (a pair counts once); only the first 21 characters are kept.
    for (size_t i = 0; i < contenu.size() && !refus && !tropDeLignes; ++i) {
        const unsigned char c = static_cast<unsigned char>(contenu[i]);
        if (c == '\r' || c == '\n') {
            // In "a\r\nb" the line feed is skipped here, so the pair closes one line and the
            // number rises by one.
            if (c == '\r' && i + 1 < contenu.size() && contenu[i + 1] == '\n')
                ++i;
            rendre();
        } else if (c < 0x20 && c != '\t') {
            // Tested before the length, so a control character past the 21st position still
            // refuses the file. The number has not moved on and names the offending line.
            refus = true;
        } else if (ligne.size() < LongueurMaxLigneNomenclature) {
            // The cut is made on Windows-1252 bytes, one per character, before conversion; cutting
            // the UTF-8 text could split an accented letter.
            ligne += char(c);
        }
    }
    // Closes a last line that has no line ending. This may itself exceed the bound, hence the
    // second test of both flags below.
    if (!refus && !tropDeLignes)
        rendre();
    if (refus || tropDeLignes) {
        lignes.clear();
        SignalerEchecAncienFormat(
            refus ? TraduireCleFormat("WinFichiNomenclaturesLigneIllisible", {std::to_string(numero), nomFichier})
                  : TraduireCleFormat("WinFichiNomenclaturesTropDeLignes",
                                      {nomFichier, std::to_string(NombreMaxLignesNomenclatures)}));
        return false;
    }
    return true;
}

bool LireNomenclatures(const std::string& nomFichier)
{
    // With an error code the test does not throw; a folder or an inaccessible path gets the same
    // message as a missing file.
    std::error_code e;
    if (!fs::is_regular_file(nomFichier, e)) {
        SignalerEchecAncienFormat(TraduireCle("WinFichiLeFichier") + " " + nomFichier + " " + TraduireCle("WinFichinexistepas"));
        return false;
    }
    EtatLecture etat = EtatLecture::Lu;
    const std::optional<std::string> contenu = LireFichierBorne(nomFichier, TailleMaxFichierNomenclatures, &etat);
    if (!contenu) {
        SignalerEchecAncienFormat(TraduireCleFormat(etat == EtatLecture::TropGrand ? "WinFichiNomenclaturesTropGrand"
                                                                                   : "WinFichiNomenclaturesIllisible",
                                                    {nomFichier}));
        return false;
    }
    // Every line is read and checked before the first is added: a refused file adds nothing.
    std::vector<std::string> lignes;
    if (!LignesNomenclatures(*contenu, nomFichier, lignes))
        return false;
    ExecuterSousPatience(TraduireCle("WinFichiLectureNomenclatures"), [&] {
        // The answer of the routine is not looked at: a line it rejects does not stop the others,
        // and the reading still counts as successful.
        const TAjoutNomenclature& ajouter = CrochetsDeLAncienFormat().AjoutNomenclature;
        if (ajouter)
            for (const std::string& l : lignes)
                ajouter(l);
    });
    return true;
}
