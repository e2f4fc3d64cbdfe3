/*
 * Merges an SMS template for one recipient after another, records each SMS, hands the lot to the
 * gateway and later refreshes the states. Adding recipients fills FLot; Envoyer then checks the
 * lengths, cuts FLot into batches and writes the answers back to the table. FTexteFusionne is the
 * working text of the merge and holds one recipient's text at a time. The two refreshes are static
 * and need no lot of their own. Sending and refreshing both stop at once when the base is open for
 * consultation.
 */
#include "publication/WinEnvoiSMS.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinEtablissement.h"
#include "publication/WinActionPublipostage.h"
#include "publication/WinCourrierRubriquesVOK.h"
#include "publication/WinSMS.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace winenvoisms {
namespace {

// The information box, as the gateway client shows its own.
constexpr int32_t GenreInformation = 3;

void Informer(const std::string& texte)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, GenreInformation);
}

// Sending and updating write the base: refused while it is consulted only.
bool RefuseEnConsultation()
{
    if (!cadre::ModeConsultation())
        return false;
    Informer(TraduireCle("WinEnvoiSMSConsultation"));
    return true;
}

// A free identifier for that position; once the thousand of this second are taken, those of the next one.
std::string IdentifiantPour(uint32_t position)
{
    // Thirty tries 50 ms apart last about 1.5 s, longer than the second whose identifiers may have
    // run out. If none is found by then, the empty result makes AjouterSMS pass over the
    // recipient.
    for (int essai = 0; essai < 30; ++essai) {
        if (std::string identifiant = IdentifiantLibre(position); !identifiant.empty())
            return identifiant;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
}

void NoterDerniereMiseAJour()
{
    InfosBase().DateSMS = Now();
    MarquerBaseModifiee();
}

} // namespace
} // namespace winenvoisms
namespace wes = winenvoisms;

// The reference lets a caller change the size for the whole process. The loops that use it bring
// it between 1 and NombreMaxSMS, so a 0 set here gives batches of one SMS rather than a loop that
// never advances.
uint32_t& TailleLotSMS()
{
    static uint32_t taille = NombreMaxSMS;
    return taille;
}

// Counts UTF-8 characters by skipping continuation bytes. "é\n" is three bytes and counts 3: one
// for the letter, two for the line break. "\r\n" counts 2, because the "\n" after a "\r" adds one.
uint32_t LongueurTexteSMS(std::string_view texte)
{
    uint32_t n = 0;
    for (size_t i = 0; i < texte.size(); ++i) {
        const auto c = static_cast<unsigned char>(texte[i]);
        if ((c & 0xC0) == 0x80)
            continue;
        // A line break of the editor is one "\n"; the gateway counts the "\r\n" it becomes.
        n += c == '\n' && (i == 0 || texte[i - 1] != '\r') ? 2 : 1;
    }
    return n;
}

TWinEnvoiSMS::TWinEnvoiSMS(std::string texteModele)
    : FRubriques(TRubriquesCourrier::Creer<TRubriquesCourrierVOK>()), FTexteModele(std::move(texteModele))
{
}

// Defined here because the header only forward-declares TRubriquesCourrierVOK, and the unique_ptr
// needs the complete type to destroy it.
TWinEnvoiSMS::~TWinEnvoiSMS() = default;

void TWinEnvoiSMS::Vider() { FLot.clear(); }

void TWinEnvoiSMS::AjouterDestinataire(TDestinatairePublipostage& destinataire)
{
    // The merge replaces the tags in place, so each recipient must start from a new copy of the
    // template; otherwise the text of the one before would be sent again.
    FTexteFusionne = FTexteModele;
    FRubriques->PreparerPour(destinataire.Genre(), CategorieCourrier::Divers, ModeCourrier::SMS);
    if (FTexteFusionne.empty())
        return;
    // The merge positions the recipient and puts his tables back, in every case.
    if (!FRubriques->Fusionner(*this, destinataire))
        return;
    AjouterSMS(destinataire);
}

void TWinEnvoiSMS::AjouterSMS(TDestinatairePublipostage& destinataire)
{
    const uint32_t position = NombreSMS() + 1;
    // The table's free identifier: two SMS of one second never share one, whatever their position.
    const std::string identifiant = wes::IdentifiantPour(position);
    const std::string telephone = destinataire.Telephone();
    if (identifiant.empty() || !CreerSMS(identifiant, destinataire.Genre(), destinataire.Numero, Now(),
                                         destinataire.LettreType, telephone, FTexteFusionne))
        return;
    // The entry starts as sent, before any request leaves. Envoyer overwrites it with the
    // gateway's answer, or marks it not sent when the sending fails, so NombreEnvoisCorrects has a
    // meaning only after Envoyer.
    FLot.push_back({identifiant, telephone.substr(0, 20), FTexteFusionne, StatutSMSEnvoye, "", 0});
}

int32_t TWinEnvoiSMS::RemplacerRubrique(const TRubriqueItem& rubrique)
{
    return RemplacerRubriqueDansTexte(FTexteFusionne, rubrique, true);
}

bool TWinEnvoiSMS::VerifierLongueurs(bool afficher) const
{
    const bool trop = std::any_of(FLot.begin(), FLot.end(),
                                  [](const TypeLigneSMS& l) { return LongueurTexteSMS(l.Texte) > LongueurMaxTexteSMS; });
    if (trop && afficher)
        wes::Informer(TraduireCle("WinEnvoiSMSLimiteDepassee"));
    return !trop;
}

bool TWinEnvoiSMS::Envoyer()
{
    if (wes::RefuseEnConsultation())
        return false;
    const uint32_t total = NombreSMS();
    // One text over the limit drops the whole lot, records included, before the gateway is
    // contacted.
    if (!VerifierLongueurs(true)) {
        Abandonner();
        return false;
    }
    TypeEnteteSMS entete;
    PreparerEntete(entete);
    // Batches of at most TailleLotSMS() entries; each gives the gateway client's requests of 100.
    const uint32_t taille = std::max<uint32_t>(1, std::min(TailleLotSMS(), NombreMaxSMS));
    uint32_t traites = 0;
    do {
        const uint32_t n = std::min(taille, total - traites);
        // The batch is a copy, so the answers written into it reach FLot only through the copy
        // below, and only for the entries that are kept.
        TypeTabSMS tranche(FLot.begin() + traites, FLot.begin() + traites + n);
        uint32_t nombre = n, acceptes = 0;
        const bool reussi = EnvoyerSMS(entete, nombre, tranche, &acceptes);
        // Both counts must be 0 to give everything up: SMS accepted in an earlier batch, or in the
        // first slices of this one, have already left and must keep their records.
        if (!reussi && traites + acceptes == 0) {
            // Nothing left: nothing is kept.
            Abandonner();
            return false;
        }
        // With 250 SMS in one batch refused after 100 were accepted, gardes is 100: entries 0 to
        // 99 take their answers, and entries 100 to 249 are marked not sent.
        const uint32_t gardes = reussi ? n : acceptes;
        std::copy(tranche.begin(), tranche.begin() + gardes, FLot.begin() + traites);
        traites += gardes;
        if (!reussi) {
            // The gateway holds the slices it accepted: those SMS stay sent, the others are kept as not sent.
            for (uint32_t i = traites; i < total; ++i) {
                FLot[i].Statut = StatutSMSNonEnvoye;
                FLot[i].Erreur = TraduireCle("WinEnvoiSMSNonEnvoye");
            }
            EnregistrerResultatsSMS(total, FLot);
            wes::Informer(TraduireCleFormat("WinEnvoiSMSEnvoiPartiel", {int32_t(NombreEnvoisCorrects()), int32_t(total)}));
            return true;
        }
    } while (traites < total);
    EnregistrerResultatsSMS(total, FLot);
    return true;
}

void TWinEnvoiSMS::Abandonner()
{
    // The records go first, found through the entries of FLot. The entries themselves stay in the
    // lot, so NombreSMS is unchanged while NombreEnvoisCorrects falls to 0.
    SupprimerSMSListes(NombreSMS(), FLot);
    for (TypeLigneSMS& l : FLot)
        l.Statut = StatutSMSNonEnvoye;
}

uint32_t TWinEnvoiSMS::NombreEnvoisCorrects() const
{
    return uint32_t(std::count_if(FLot.begin(), FLot.end(),
                                  [](const TypeLigneSMS& l) { return l.Statut == StatutSMSEnvoye; }));
}

void TWinEnvoiSMS::PreparerEntete(TypeEnteteSMS& entete)
{
    entete = {};
    entete.CLIENT = LirePasserelleSMS().Client;
    if (const uint32_t etablissement = EtablissementParDefaut(); etablissement != 0)
        entete.ETABLISSEMENT = ChampTexteEtablissement(etablissement);
    entete.PRODUIT = "VOK";
    entete.VERSIONPRODUIT = "13";
    entete.SOUSVERSION = "0";
    entete.RELEASE = "5";
    entete.SOUSRELEASE = "7";
}

bool TWinEnvoiSMS::SansBaliseDeNom(std::string_view texte)
{
    // Text and tags are both put in capitals, so a tag typed in another case is still found.
    const std::string majuscules = MajusculesLocales(texte);
    for (const char* cle : {"RubriqueCourrierVOKBaliseCivNomProf", "RubriqueCourrierVOKBaliseCivNomResp",
                            "RubriqueCourrierVOKBalisePrenomNomEle"})
        if (majuscules.find(MajusculesLocales(TRubriqueItem::FormerBalise(TraduireCle(cle)))) != std::string::npos)
            return false;
    return true;
}

bool TWinEnvoiSMS::MettreAJourEtats(bool afficherPatience)
{
    if (wes::RefuseEnConsultation())
        return false;
    std::shared_ptr<IPatience> patience;
    if (afficherPatience)
        patience = CreerPatience(TraduireCle("WinEnvoiSMSMAJEnCours"), QxPOAvecInterruption);
    TypeEnteteSMS entete;
    PreparerEntete(entete);
    // Every waiting SMS listed first, then asked for a batch at a time.
    const uint32_t taille = std::max<uint32_t>(1, std::min(TailleLotSMS(), NombreMaxSMS));
    // Recording answers can take SMS out of the waiting ones. Listing between two requests would
    // then make the skip count pass over some, hence the full list first. With 250 waiting and
    // batches of 100, sautes goes 0, 100, 200, 250, and the empty list ends the loop.
    std::vector<TypeTabSMS> lots;
    for (uint32_t sautes = 0;;) {
        TypeTabSMS lot;
        uint32_t nombre = 0;
        ListerSMSEnAttente(nombre, lot, sautes);
        lot.resize(std::min(nombre, taille));
        if (lot.empty())
            break;
        sautes += uint32_t(lot.size());
        lots.push_back(std::move(lot));
    }
    // With nothing waiting, one empty request is still made, so that the date of the last update
    // moves only if the gateway answers.
    if (lots.empty())
        lots.emplace_back();
    bool reussi = true, complet = true;
    for (TypeTabSMS& lot : lots) {
        uint32_t nombre = uint32_t(lot.size());
        reussi = MettreAJourSMS(entete, nombre, lot, patience.get(), &complet);
        if (!reussi)
            break;
        // Answers received before a stop are recorded too; only the date of the last update is
        // held back.
        EnregistrerResultatsSMS(nombre, lot);
        if (!complet)
            break;
    }
    if (reussi && complet)
        wes::NoterDerniereMiseAJour();
    return reussi;
}

bool TWinEnvoiSMS::MettreAJourEtatsPeriode(double debut, double fin)
{
    if (wes::RefuseEnConsultation())
        return false;
    TypeEnteteSMS entete;
    PreparerEntete(entete);
    TypeTabSMS lot;
    int32_t position = 0;
    if (!MettreAJourGlobaleSMS(entete, position, lot, debut, fin))
        return false;
    // After the call, position is the number of entries answered.
    EnregistrerResultatsSMS(uint32_t(position), lot);
    // A full answer may have left SMS out: the user is told, and the update is not counted as done.
    if (uint32_t(position) >= NombreMaxSMS) {
        wes::Informer(TraduireCleFormat("WinEnvoiSMSPeriodeTropLongue", {int32_t(NombreMaxSMS)}));
        return true;
    }
    wes::NoterDerniereMiseAJour();
    return true;
}
