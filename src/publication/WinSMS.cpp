/*
 * Keeps the record of the SMS sent from the current base: their table layout, creation, state
 * updates, walks, checks and dump. In memory an SMS refers to its addressee and template by record
 * number, on file by Ident, and the read and write hooks convert between the two. Most routines
 * work on a shared current record: a search or a creation sets it, then the routines acting on the
 * current SMS change, delete or describe it. Walks first gather record numbers and then make each
 * SMS current for the action. InscrireTablesSMS hooks all this to the tables of teachers,
 * guardians, students and templates, so that their deletions reach the SMS.
 */
#include "publication/WinSMS.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "publication/ClientSMS.h"
#include "publication/WinCourrierEnvoye.h"
#include "publication/WinCourrierRubriquesVOK.h"
#include "publication/WinSMSType.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace winsms {
namespace {

constexpr uint16_t MIdentifiantSMS = offsetof(TSMS, SVSMID), MDateSMS = offsetof(TSMS, DateEnvoi),
                   MGenreSMS = offsetof(TSMS, GenreDestinataire), MDestinataireSMS = offsetof(TSMS, Destinataire),
                   MTypeSMS = offsetof(TSMS, SMSType), MTelephoneSMS = offsetof(TSMS, Telephone),
                   MStatutSMS = offsetof(TSMS, CodeStatut), MErreurSMS = offsetof(TSMS, Erreur), MCoutSMS = offsetof(TSMS, Cout),
                   MTexteSMS = offsetof(TSMS, Texte);

constexpr PartieCle CleIdentifiantSMS[] = {{MIdentifiantSMS, 16, ComparerChainesCourtes}};
// The kind comes first because a record number means nothing without its table: teacher 12 and
// student 12 are different addressees.
constexpr PartieCle CleDestinataireSMS[] = {{MGenreSMS, 1, ComparerOctet}, {MDestinataireSMS, 4, ComparerCardinaux}};
// The order must match IndexSMSIdentifiant (3) and IndexSMSDestinataire (4); swapping the entries
// would send identifier searches to the addressee key.
constexpr Index IndexSMS[] = {{true, CleIdentifiantSMS}, {false, CleDestinataireSMS}};

// The addressee and the template are read as their Idents and found once the record is read.
constexpr Champ ChampsSMS[] = {
    {0, 4, MembreIdent, 4},
    {4, 16, MIdentifiantSMS, 16, Conversion::Texte},
    {24, 8, MDateSMS, 8, Conversion::Reel},
    {32, 1, MGenreSMS, 1},
    {36, 4, MDestinataireSMS, 4},
    {40, 4, MTypeSMS, 4},
    {44, 21, MTelephoneSMS, 21, Conversion::Texte},
    {68, 4, MStatutSMS, 4},
    {72, 101, MErreurSMS, 101, Conversion::Texte},
    {176, 8, MCoutSMS, 8, Conversion::Reel},
    {184, 161, MTexteSMS, 161, Conversion::Texte},
};
// The file record has gaps that the packed struct lacks: the identifier ends at 4 + 16 = 20 while
// the date starts at 24, and the text ends at 184 + 161 = 345 of the 352 bytes. ApresEcritureSMS
// repeats positions 36 and 40 of ChampsSMS as plain numbers, so they must move together.
constexpr Disposition DispositionsSMS[] = {{TailleEnregistrementSMS, ChampsSMS}};

TSMS* HSMS() { return Article<TSMS>(TableSMS); }
const TSMS& SMSDe(const void* a) { return *static_cast<const TSMS*>(a); }

// The addressee's table differs from one SMS to the next, so the link asks the record itself
// instead of naming a fixed target.
const Table* TableDestinataireSMS(const void* a) { return TableDeGenreDestinataire(SMSDe(a).GenreDestinataire); }

// Only a student SMS may name no one.
bool DestinataireSMSValide(uint8_t genre, uint32_t destinataire)
{
    // A kind without a table is refused before anything else, so an unknown kind fails even with
    // addressee 0.
    const Table* t = TableDeGenreDestinataire(genre);
    if (!t)
        return false;
    return (genre == GenreDestinataire::Eleve && destinataire == 0) || Existe(t, destinataire);
}

// Turns the Idents just read into record numbers. The answer is false for an unknown kind or an
// addressee that cannot be found, whereas a lost template is only reported.
bool ApresLectureSMS(void* article, const Disposition&)
{
    auto* s = static_cast<TSMS*>(article);
    const Table* t = TableDeGenreDestinataire(s->GenreDestinataire);
    if (!t)
        return false;
    // The Ident is kept aside because the member is overwritten, and 0 on file (no one) must stay
    // distinct from an Ident that leads to no record.
    const uint32_t destinataire = s->Destinataire;
    s->Destinataire = destinataire != 0 ? NumeroDIdent(t, destinataire) : 0;
    // The second test matters for students: if Ident 57 is not found, Destinataire becomes 0,
    // which DestinataireSMSValide accepts as a student SMS without addressee. Only the saved Ident
    // shows that someone was named.
    if (!DestinataireSMSValide(s->GenreDestinataire, s->Destinataire) || (destinataire != 0 && s->Destinataire == 0))
        return false;
    // A template gone keeps the SMS, its history, without one.
    const uint32_t type = s->SMSType;
    s->SMSType = type != 0 ? SMSTypeDIdent(type) : 0;
    if (type != 0 && s->SMSType == 0)
        Signaler("NumeroSMSType incorrect pour le SMS Ident = " + std::to_string(s->Ident) +
                 "; SMSType = " + std::to_string(type) + ";");
    return true;
}

// The reverse of ApresLectureSMS: puts Idents at the file positions of the addressee (36) and the
// template (40), where ChampsSMS maps members holding record numbers in memory.
void ApresEcritureSMS(const void* article, uint8_t* fichier)
{
    const TSMS& s = SMSDe(article);
    const uint32_t destinataire = IdentDe(TableDeGenreDestinataire(s.GenreDestinataire), s.Destinataire);
    std::memcpy(fichier + 36, &destinataire, 4);
    const uint32_t type = s.SMSType != 0 ? IdentSMSType(s.SMSType) : 0;
    std::memcpy(fichier + 40, &type, 4);
}

constexpr Lien LiensSMS[] = {{.nom = "Destinataire", .membre = MDestinataireSMS, .cibleDe = TableDestinataireSMS},
                             {.nom = "SMSType", .membre = MTypeSMS, .cible = &TableSMSType}};

std::string NomGenreSMS(uint8_t genre)
{
    static constexpr const char* noms[] = {"Professeur", "Responsable", "Eleve"};
    return genre < 3 ? noms[genre] : "";
}

// Copies the bytes because the struct is packed, so a double in it has no guaranteed alignment.
double ReelSMS(const void* a, uint16_t membre)
{
    double d = 0;
    std::memcpy(&d, static_cast<const uint8_t*>(a) + membre, 8);
    return d;
}

// The dump's references are those of the current SMS: its kind chooses the addressee's table.
uint8_t GenreSMSCourant()
{
    TSMS* h = HSMS();
    return h ? h->GenreDestinataire : uint8_t(0xFF);
}

// The dump passes only a number and an indent, so the SMS being described must be the current one,
// or the number would be looked up in the wrong table.
std::string TracerDestinataireSMS(uint32_t n, int32_t retrait)
{
    switch (GenreSMSCourant()) {
    case GenreDestinataire::Professeur: return TracerProfesseur(n, 8, "", false, false, retrait);
    case GenreDestinataire::Responsable: return TracerResponsable(n, 8, "", retrait);
    case GenreDestinataire::Eleve: return TracerEleve(n, 8, "", retrait);
    default: return "";
    }
}

// The entries follow fields 3 (identifier) to 12 (text) of TracerSMSCourant, in that order; one
// inserted in the middle would shift the field numbers of those after it.
constexpr ChampTrace TraceSMS[] = {
    {"SVSMID = '%s';", MIdentifiantSMS, 16},
    {"DateEnvoi = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return DateToStr(ReelSMS(a, MDateSMS)); }},
    {"GenreDestinataire = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return NomGenreSMS(SMSDe(a).GenreDestinataire); }},
    {.format = "Destinataire = %d;",
     .membre = MDestinataireSMS,
     .largeur = 4,
     .genre = GenreTrace::Reference,
     .identExterne = [](uint32_t n) { return IdentDe(TableDeGenreDestinataire(GenreSMSCourant()), n); },
     .tracerExterne = TracerDestinataireSMS},
    {.format = "SMSType = %d;",
     .membre = MTypeSMS,
     .largeur = 4,
     .genre = GenreTrace::Reference,
     .identExterne = IdentSMSType,
     .tracerExterne = [](uint32_t n, int32_t retrait) { return TracerSMSType(n, 32, retrait); }},
    {"Telephone = '%s';", MTelephoneSMS, 21},
    {"CodeStatut = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return std::to_string(SMSDe(a).CodeStatut); }},
    {"Erreur = '%s';", MErreurSMS, 101},
    {"Cout = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return FloatToStr(ReelSMS(a, MCoutSMS)); }},
    {"Texte = '%s';", MTexteSMS, 161},
};

bool SMSModifiable()
{
    TSMS* h = HSMS();
    return h && XiNumeroCourant(h) != 0 && !cadre::ModeConsultation();
}

// The numbers are already gathered when the first action runs, so an action may delete its SMS
// without upsetting the walk. The action gets no number: it reads the current SMS.
int32_t VisiterSMS(const std::vector<uint32_t>& numeros, const TActionSMS& action, void* donnees)
{
    return VisiterNumeros(TableSMS, numeros, [&](uint32_t) { return action(donnees); });
}

} // namespace
} // namespace winsms

using namespace winsms;

const Table TableSMS{
    .nom = "SMS",
    .module = 0x91,
    .tailleArticle = sizeof(TSMS),
    .index = IndexSMS,
    .dispositions = DispositionsSMS,
    .libelle = "SMS",
    .trace = TraceSMS,
    .correctionImpossible = "Correction impossible pour le SMS ",
    .liens = LiensSMS,
    // The SMS are the base's own: a merge brings none along.
    .passesFusion = 0,
    .parDefaut = ModeDefauts::Vide,
    .apresLecture = ApresLectureSMS,
    .apresEcriture = ApresEcritureSMS,
    .etat = EtatDe<TSMS>,
    .verifierCourant = VerifierSMS,
};

void DeclarerTableSMS(TNetBase& base) { Declarer(TableSMS, base); }

TSMS* SMSCourant() { return HSMS(); }
uint32_t NombreSMS() { return Nombre(TableSMS); }

// Everything is checked before the record is made, except a duplicate identifier, which is left to
// the unique index when Creer runs.
bool CreerSMS(std::string_view svsmid, uint8_t genre, uint32_t destinataire, double dateEnvoi, uint32_t type,
              std::string_view telephone, std::string_view texte)
{
    // An SMS without identifier could never be followed.
    if (!HSMS() || cadre::ModeConsultation() || svsmid.empty() || !DestinataireSMSValide(genre, destinataire) ||
        (type != 0 && !SMSTypeExiste(type)))
        return false;
    return Creer(TableSMS, [&](void* a) {
        auto* s = static_cast<TSMS*>(a);
        PoserTexte(a, MIdentifiantSMS, 16, svsmid);
        s->GenreDestinataire = genre;
        s->Destinataire = destinataire;
        std::memcpy(static_cast<uint8_t*>(a) + MDateSMS, &dateEnvoi, 8);
        s->SMSType = type;
        PoserTexte(a, MTelephoneSMS, 21, telephone);
        PoserTexte(a, MTexteSMS, 161, texte);
        s->CodeStatut = StatutSMSEnvoye;
    });
}

// Tries compteur to compteur + 999. Nothing is reserved: the identifier is taken only once
// CreerSMS has succeeded. The empty answer is one that CreerSMS refuses.
std::string IdentifiantLibre(uint32_t compteur)
{
    TSMS* h = HSMS();
    if (!h)
        return "";
    // Each search may move the current SMS; the guard puts the caller's one back.
    XiPositionGuard garde(h);
    for (uint32_t essai = 0; essai < 1000; ++essai) {
        std::string identifiant = CreerIdentifiantSMS(compteur + essai);
        if (!ChercherSMSDIdentifiant(identifiant))
            return identifiant;
    }
    return "";
}

// Type 0 takes the template off and skips the existence test.
bool ModifierSMSTypeDuSMSCourant(uint32_t type)
{
    if (!SMSModifiable() || (type != 0 && !SMSTypeExiste(type)))
        return false;
    return ModifierCourant(TableSMS, 0, [&](void* a) { static_cast<TSMS*>(a)->SMSType = type; });
}

// State, error and cost are replaced together, so an empty error wipes the one from an earlier
// answer.
bool ModifierEtatSMSCourant(int32_t codeStatut, std::string_view erreur, double cout)
{
    if (!SMSModifiable())
        return false;
    return ModifierCourant(TableSMS, 8, [&](void* a) {
        static_cast<TSMS*>(a)->CodeStatut = codeStatut;
        PoserTexte(a, MErreurSMS, 101, erreur);
        std::memcpy(static_cast<uint8_t*>(a) + MCoutSMS, &cout, 8);
    });
}

bool SupprimerSMSCourant() { return SMSModifiable() && SupprimerCourant(TableSMS, true); }
// The SMS is made current first, and the caller's current record is not restored. When the search
// fails nothing is deleted, so the previous current SMS is not hit by mistake.
bool SupprimerSMS(uint32_t sms) { return Chercher(TableSMS, sms) && SupprimerSMSCourant(); }

// On success the SMS found is current, which the exchange routines below rely on to change or
// delete it.
bool ChercherSMSDIdentifiant(std::string_view svsmid)
{
    return ChercherTexte(TableSMS, IndexSMSIdentifiant, MIdentifiantSMS, 16, svsmid);
}

void EnregistrerResultatsSMS(uint32_t nombre, const TypeTabSMS& tab)
{
    TSMS* h = HSMS();
    if (!h)
        return;
    XiPositionGuard garde(h);
    // Both bounds count: with nombre at 10 and 7 entries in tab, 7 are handled.
    for (uint32_t i = 0; i < nombre && i < tab.size(); ++i) {
        const TypeLigneSMS& l = tab[i];
        // Found or just created, the SMS is current afterwards, ready for its state. When neither
        // works the entry must be skipped, or the state would land on whatever SMS was current
        // before.
        if (!ChercherSMSDIdentifiant(l.SVSMID) &&
            !CreerSMS(l.SVSMID, GenreDestinataire::Eleve, 0, DateDIdentifiantSMS(l.SVSMID), 0, l.Telephone, l.Texte))
            continue;
        ModifierEtatSMSCourant(l.Statut, l.Erreur, l.Cout);
    }
}

void SupprimerSMSListes(uint32_t nombre, const TypeTabSMS& tab)
{
    TSMS* h = HSMS();
    if (!h)
        return;
    XiPositionGuard garde(h);
    for (uint32_t i = 0; i < nombre && i < tab.size(); ++i)
        if (ChercherSMSDIdentifiant(tab[i].SVSMID))
            SupprimerSMSCourant();
}

void ListerSMSEnAttente(uint32_t& nombre, TypeTabSMS& tab, uint32_t sautes)
{
    tab.clear();
    nombre = 0;
    TSMS* h = HSMS();
    if (!h)
        return;
    XiPositionGuard garde(h);
    for (uint32_t n : NumerosDansIndex(TableSMS, 0)) {
        if (tab.size() >= NombreMaxSMS)
            break;
        // The order of the tests matters: an SMS no longer waiting must not use up a skip. With
        // sautes at 2, the first waiting SMS brings it to 1, the second to 0, and the third is the
        // first one listed; from then on it stays at 0.
        if (XiLireArticle(h, n) && h->CodeStatut == StatutSMSEnvoye && (sautes == 0 || sautes-- == 0))
            tab.push_back({.SVSMID = LireTexte(h, MIdentifiantSMS, 16)});
    }
    nombre = uint32_t(tab.size());
}

// Answers 0 even when the deletion is refused, so the walk goes on to the next SMS.
int32_t ActionSupprimerSMS(void*)
{
    SupprimerSMSCourant();
    return 0;
}

int32_t ActionOterSMSType(void*)
{
    ModifierSMSTypeDuSMSCourant(0);
    return 0;
}

int32_t ParcourirSMS(int32_t index, const TActionSMS& action, void* donnees)
{
    return VisiterSMS(NumerosDansIndex(TableSMS, index), action, donnees);
}

// The first function fills the key to search for, the second tells which records still belong to
// it. Student with addressee 0 gives the SMS that name no one.
int32_t ParcourirSMSDeDestinataire(uint8_t genre, uint32_t destinataire, const TActionSMS& action, void* donnees)
{
    return VisiterSMS(NumerosDeCle<TSMS>(
                       TableSMS, IndexSMSDestinataire,
                       [&](TSMS& s) {
                           s.GenreDestinataire = genre;
                           s.Destinataire = destinataire;
                       },
                       [&](const TSMS& s) { return s.GenreDestinataire == genre && s.Destinataire == destinataire; }),
                   action, donnees);
}

int32_t ParcourirSMSDeDestinataireCourant(uint8_t genre, const TActionSMS& action, void* donnees)
{
    void* t = Handle(TableDeGenreDestinataire(genre));
    // Without a current addressee the walk must stop here: passing 0 on for students would visit
    // all the SMS without addressee.
    if (!t || XiNumeroCourant(t) == 0)
        return 0;
    return ParcourirSMSDeDestinataire(genre, XiNumeroCourant(t), action, donnees);
}

// No index holds the template, so every SMS is read. The matches are collected under a guard that
// ends before the actions start.
int32_t ParcourirSMSDeSMSType(uint32_t type, const TActionSMS& action, void* donnees)
{
    std::vector<uint32_t> numeros;
    if (TSMS* h = HSMS()) {
        XiPositionGuard garde(h);
        for (uint32_t n : NumerosDansIndex(TableSMS, 0))
            if (XiLireArticle(h, n) && h->SMSType == type)
                numeros.push_back(n);
    }
    return VisiterSMS(numeros, action, donnees);
}

int32_t ParcourirSMSDeSMSTypeCourant(const TActionSMS& action, void* donnees)
{
    TSMSType* t = SMSTypeCourant();
    // Number 0 must not go further, since it would match each SMS that has no template.
    if (!t || XiNumeroCourant(t) == 0)
        return 0;
    return ParcourirSMSDeSMSType(XiNumeroCourant(t), action, donnees);
}

std::string DateEnvoiSMSEnTexte()
{
    TSMS* h = HSMS();
    return h ? DateToStr(ReelSMS(h, MDateSMS)) : "";
}
std::string GenreDestinataireSMSEnTexte()
{
    TSMS* h = HSMS();
    return h ? NomGenreSMS(h->GenreDestinataire) : "";
}
std::string LibelleSMSTypeDuSMS()
{
    TSMS* h = HSMS();
    return h && h->SMSType != 0 ? LibelleSMSType(h->SMSType) : "";
}
std::string TelephoneSMS() { return TexteCourant(TableSMS, MTelephoneSMS, 21); }
std::string CodeStatutSMSEnTexte()
{
    TSMS* h = HSMS();
    return h ? std::to_string(h->CodeStatut) : "";
}
// Combines the status code with the gateway's error text, where CodeStatutSMSEnTexte gives the
// bare number.
std::string EtatSMSEnTexte()
{
    TSMS* h = HSMS();
    return h ? LibelleStatutSMS(h->CodeStatut, TexteCourant(TableSMS, MErreurSMS, 101)) : "";
}
std::string CoutSMSEnTexte()
{
    TSMS* h = HSMS();
    return h ? FloatToStr(ReelSMS(h, MCoutSMS)) : "";
}
std::string TexteSMSCourant() { return TexteCourant(TableSMS, MTexteSMS, 161); }
std::string TexteSMS(uint32_t sms) { return Texte(TableSMS, sms, MTexteSMS, 161); }

bool VerifierSMS(bool reparer, bool signaler)
{
    TSMS* h = HSMS();
    if (!h || XiNumeroCourant(h) == 0)
        return true;
    // Noted now because the repair may delete the SMS, and the current record would then no longer
    // tell which one was checked.
    const uint32_t numero = XiNumeroCourant(h);
    const auto tracer = [] { return TracerSMSCourant(1); };
    // An addressee gone cannot be mended: the SMS goes.
    const bool destinataire = VerifierAvecReparation(
        reparer, signaler, "NumeroDestinataire incorrect pour le SMS ", TableSMS.correctionImpossible,
        [h] { return DestinataireSMSValide(h->GenreDestinataire, h->Destinataire); }, [] {}, tracer,
        [] { SupprimerCourant(TableSMS, true); });
    // Once the SMS has been deleted, its template must not be looked at: h no longer stands for
    // it.
    if (!Existe(TableSMS, numero))
        return false;
    // With the template in order, the addressee's result is still the answer, so a fault there is
    // not lost.
    if (h->SMSType == 0 || SMSTypeExiste(h->SMSType))
        return destinataire;
    if (signaler)
        Signaler("NumeroSMSType incorrect pour le SMS " + tracer());
    if (reparer)
        ModifierSMSTypeDuSMSCourant(0);
    return false;
}

std::string TracerSMSCourant(uint64_t champs, const std::string& texte, int32_t retrait, bool details, bool parIdent)
{
    return TracerCourant(TableSMS, champs, texte, details, parIdent, retrait);
}

void InscrireTablesSMS()
{
    VOK_UNITE_INSCRITE();
    InscrireTableSMSType();
    InscrireDeclarationTable(TableSMS.nom, DeclarerTableSMS);
    // A deleted addressee takes his SMS with him; a deleted template leaves its SMS without one.
    const auto supprimer = [](uint8_t genre) {
        return [genre](uint32_t destinataire) { ParcourirSMSDeDestinataire(genre, destinataire, ActionSupprimerSMS, nullptr); };
    };
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::SMS, supprimer(GenreDestinataire::Professeur));
    InscrireEtapeSuppression(TableResponsable, RangSuppressionResponsable::SMS, supprimer(GenreDestinataire::Responsable));
    InscrireEtapeSuppression(TableEleve, RangSuppressionEleve::SMS, supprimer(GenreDestinataire::Eleve));
    InscrireEtapeSuppression(TableSMSType, 0,
                             [](uint32_t type) { ParcourirSMSDeSMSType(type, ActionOterSMSType, nullptr); });
    // The action answers 1 at the first SMS met, which stops the visit; a result of 0 therefore
    // means that the addressee has none.
    const auto aDesSMS = [](uint8_t genre) {
        return [genre](uint32_t destinataire) {
            return ParcourirSMSDeDestinataire(genre, destinataire, [](void*) { return 1; }, nullptr) != 0;
        };
    };
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::SMS, aDesSMS(GenreDestinataire::Professeur));
    InscrireSondeUtilisation(TableResponsable, BitUtilisationResponsable::SMS, aDesSMS(GenreDestinataire::Responsable));
}
