/*
 * Describes one table to the shared table framework and wraps the framework's routines for it. The
 * constants give the record layouts, indexes, trace and references, and the registration ties the
 * table to convocations and civilities. Routines whose name ends in Courant act on the current
 * record, which must first be read, found or created. A civility that is missing or being deleted
 * is replaced by the placeholder one, so the participant itself is kept.
 */
#include "councils/WinAutreParticipantConseil.h"

#include "councils/WinConvocationConseil.h"
#include "councils/WinParticipantConseil.h"
#include "datafile/AccesTable.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Civilites.h"

using namespace cadre;

namespace autres_participants_conseil {
namespace {

using AP = TAutreParticipantConseil;
// Offset and width of each text in the record. The indexes, layouts, trace and text accessors
// share them, so a change of the structure reaches them together.
constexpr uint16_t MNomAutre = VOK_MEMBRE(AP, Nom), LNomAutre = VOK_LARGEUR(AP, Nom),
                   MFonctionAutre = VOK_MEMBRE(AP, Fonction), LFonctionAutre = VOK_LARGEUR(AP, Fonction);

constexpr PartieCle CleNomAutre[] = {{MNomAutre, LNomAutre, ComparerChainesCourtes}};
constexpr PartieCle CleFonctionAutre[] = {{MFonctionAutre, LFonctionAutre, ComparerChainesCourtes}};
// The first index allows a name only once, which is what makes creation fail on a duplicate;
// several participants may share a function.
constexpr Index IndexAutre[] = {{true, CleNomAutre}, {false, CleFonctionAutre}};

// Each line pairs a place in the stored record with a member in memory. Here the name has 17
// bytes, against 31 in the current layout, so the function starts at 8 + 17 = 25 instead of 8 + 31
// = 39. The texts are converted to the wider member on reading.
constexpr Champ ChampsAutreAvant1105[] = {
    {0, 4, MembreIdent, 4},
    ChampCivilite<AP>(4),
    {8, 17, MNomAutre, LNomAutre, Conversion::Texte},
    {25, 17, MFonctionAutre, LFonctionAutre, Conversion::Texte},
};
// The fields fill the stored record exactly: the function starts at 39 and takes 17 bytes, which
// gives the 56 of TailleEnregistrementAutreParticipant. A new field needs a new size and a layout
// of its own, or existing records would be misread.
constexpr Champ ChampsAutreCourants[] = {
    {0, 4, MembreIdent, 4},
    ChampCivilite<AP>(4),
    {8, 31, MNomAutre, LNomAutre, Conversion::Texte},
    {39, 17, MFonctionAutre, LFonctionAutre, Conversion::Texte},
};
constexpr Disposition DispositionsAutre[] = {
    {TailleEnregistrementAutreParticipantAvant1105, ChampsAutreAvant1105, {11, 0, 5, 0}, 4},
    {TailleEnregistrementAutreParticipant, ChampsAutreCourants},
};

// The empty entry prints nothing but holds field number 4, so that the name stays field 5 and the
// function field 6 in the caller's mask.
constexpr ChampTrace TraceAutre[] = {
    TraceCivilite<AP>(),
    {""},
    {"Nom = '%s';", MNomAutre, LNomAutre},
    {"Fonction = '%s';", MFonctionAutre, LFonctionAutre},
};

// The placeholder civility, when there is one; the record goes otherwise.
constexpr ControleReference ReferencesAutre[] = {
    {VOK_MEMBRE(AP, Civilite), &TableCivilite, false, "NumeroCivilite incorrect pour l' autreParticipantConseil ",
     nullptr, [] { ChangerCiviliteAutreParticipantConseilCourant(CiviliteSansLibelle()); }},
};

// 0 stands for no current record, and the callers test for it before they use the record.
uint32_t NumeroAutreCourant()
{
    AP* a = AutresParticipantsConseil::Courant();
    return a ? XiNumeroCourant(a) : 0;
}

std::string NomDAutre(uint32_t n) { return AutresParticipantsConseil::Texte(n, {MNomAutre, LNomAutre}); }
uint32_t CiviliteDAutre(uint32_t n)
{
    return AutresParticipantsConseil::Sur(n, uint32_t{0}, [](const AP& a) { return uint32_t(a.Civilite); });
}

// Creation fails when the name is already taken. Only a stream marked Avant8 then falls back on
// the participant of that name, whose civility and function are left as they are; otherwise the
// answer is 0. A new participant keeps the placeholder when the stream's civility does not exist,
// since the change is then refused.
uint32_t AutreDuFlux(const TParticipantFlux& p)
{
    if (CreerAutreParticipantConseil(p.Nom)) {
        ChangerCiviliteAutreParticipantConseilCourant(p.Civilite);
        ChangerFonctionAutreParticipantConseilCourant(p.Fonction);
        return NumeroAutreCourant();
    }
    return p.Avant8 && ChercherAutreParticipantConseilParNom(p.Nom) ? NumeroAutreCourant() : 0;
}

} // namespace
} // namespace autres_participants_conseil

using namespace autres_participants_conseil;

const Table TableAutreParticipantConseil{
    .nom = "AUTREPARTICIPANTCONSEIL",
    .module = 0x26,
    .tailleArticle = sizeof(TAutreParticipantConseil),
    .index = IndexAutre,
    .dispositions = DispositionsAutre,
    // Merges take the destination's participant of the same name.
    .membreCle = MNomAutre,
    .largeurCle = LNomAutre,
    .libelle = "AutreParticipantConseil",
    .trace = TraceAutre,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour le autreParticipantConseil ",
    .references = ReferencesAutre,
    .parDefaut = ModeDefauts::Vide,
    .etat = EtatDe<TAutreParticipantConseil>,
};

// Declares the table, then its links. The genre entry lets code that handles participants of
// several genres reach the name, civility and stream import of this one.
void InscrireTableAutresParticipantsConseil()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableAutreParticipantConseil);
    InscrireGenreParticipant(GenreParticipantConseil::Autre,
                             {&TableAutreParticipantConseil, NomDAutre, CiviliteDAutre, AutreDuFlux});
    // A participant convoked is in use; its convocations go with it.
    InscrireReferenceRemplacee(
        TableAutreParticipantConseil, RangSuppressionAutreParticipant::Convocations, 1,
        [](uint32_t n, const std::function<bool()>& routine) {
            return ParcourirConvocationsDeParticipant(GenreParticipantConseil::Autre, n, routine);
        },
        [] { SupprimerConvocationConseilCourante(); });
    // Deleting a civility does not delete its participants: each one that carries it is walked and
    // given the placeholder.
    InscrireReferenceRemplacee(
        TableCivilite, RangSuppressionCivilite::AutresParticipantsConseil,
        BitUtilisationCivilite::AutresParticipantsConseil,
        [](uint32_t civilite, const std::function<bool()>& routine) {
            return ParcourirChamp32(TableAutreParticipantConseil, 0, VOK_MEMBRE(AP, Civilite), civilite, routine);
        },
        [] { ChangerCiviliteAutreParticipantConseilCourant(CiviliteSansLibelle()); });
}

bool CreerAutreParticipantConseil(std::string_view nom)
{
    // Looked up before the creation, so that the filling routine only writes into the new record
    // and does not go to another table in the middle of it.
    const uint32_t civilite = CiviliteSansLibelle();
    // The function is not set here: it stays empty until
    // ChangerFonctionAutreParticipantConseilCourant is called.
    return AutresParticipantsConseil::Creer([&](AP& a) {
        a.Civilite = civilite;
        PoserTexte(&a, MNomAutre, LNomAutre, nom);
    });
}

bool SupprimerAutreParticipantConseilCourant()
{
    return NumeroAutreCourant() != 0 && SupprimerCourant(TableAutreParticipantConseil, true);
}

bool SupprimerAutreParticipantConseil(uint32_t participant) { return Supprimer(TableAutreParticipantConseil, participant, true); }

// The caller's vector is modified, so it must not be reused afterwards as the original selection.
bool SupprimerAutresParticipantsConseilDeListe(std::vector<uint32_t>& participants)
{
    return PourChaqueDuVecteur(TableAutreParticipantConseil, participants, [] { return SupprimerAutreParticipantConseilCourant(); });
}

bool ChangerCiviliteAutreParticipantConseilCourant(uint32_t civilite)
{
    // The civility is checked first, so an unknown number leaves the record unwritten instead of
    // pointing at nothing.
    return CiviliteExiste(civilite) && AutresParticipantsConseil::Modifier(0, [&](AP& a) { a.Civilite = civilite; });
}

bool RenommerAutreParticipantConseilCourant(std::string_view nom)
{
    return AutresParticipantsConseil::ModifierTexte(2, {MNomAutre, LNomAutre}, nom);
}

bool ChangerFonctionAutreParticipantConseilCourant(std::string_view fonction)
{
    return AutresParticipantsConseil::ModifierTexte(4, {MFonctionAutre, LFonctionAutre}, fonction);
}

// Answers the part of demandes that is really in use. Asked for 6 (both uses) about a participant
// who is convoked but has no unavailability, it gives 2. A use that was not asked for is not
// looked up.
uint32_t TesterSuppressionAutreParticipantConseilCourant(uint32_t demandes)
{
    const uint32_t n = NumeroAutreCourant();
    uint32_t trouves = 0;
    if ((demandes & UtilisationAutreParticipant::Convocations) && UtilisationDe(TableAutreParticipantConseil, n, 1))
        trouves |= UtilisationAutreParticipant::Convocations;
    if ((demandes & UtilisationAutreParticipant::Indisponibilites) && UtilisationDe(TableAutreParticipantConseil, n, 2))
        trouves |= UtilisationAutreParticipant::Indisponibilites;
    return trouves;
}

bool AutreParticipantConseilCourantUtilise() { return TesterSuppressionAutreParticipantConseilCourant(3) != 0; }

bool ChercherAutreParticipantConseilParIdent(uint32_t ident) { return AutresParticipantsConseil::ChercherParIdent(ident); }
bool ChercherAutreParticipantConseilParNom(std::string_view nom)
{
    return AutresParticipantsConseil::ChercherParTexte(3, {MNomAutre, LNomAutre}, nom);
}
bool LireAutreParticipantConseil(uint32_t participant) { return AutresParticipantsConseil::Chercher(participant); }
uint32_t IdentAutreParticipantConseil(uint32_t participant) { return AutresParticipantsConseil::Ident(participant); }
uint32_t AutreParticipantConseilDIdent(uint32_t ident) { return AutresParticipantsConseil::DeIdent(ident); }
bool ExisteAutreParticipantConseilDIdent(uint32_t ident) { return AutresParticipantsConseil::ExisteParIdent(ident); }
uint32_t NombreAutresParticipantsConseil() { return AutresParticipantsConseil::Nombre(); }
std::string CiviliteAutreParticipantConseilCourant()
{
    // The number is tested first because Courant() is null when no record is current.
    return NumeroAutreCourant() ? LibelleCivilite(AutresParticipantsConseil::Courant()->Civilite) : "";
}
std::string NomAutreParticipantConseilCourant() { return AutresParticipantsConseil::Texte({MNomAutre, LNomAutre}); }
std::string FonctionAutreParticipantConseilCourant()
{
    return AutresParticipantsConseil::Texte({MFonctionAutre, LFonctionAutre});
}

bool ParcourirAutresParticipantsConseil(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableAutreParticipantConseil, index, routine);
}

// Runs the checks declared with the table, among them ReferencesAutre, which puts the placeholder
// in place of an invalid civility.
bool VerifierTableAutresParticipantsConseil(bool reparer, bool signaler)
{
    return Verifier(TableAutreParticipantConseil, reparer, signaler);
}

std::string TracerAutreParticipantConseilCourant(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                                 bool recursif, bool idents)
{
    // The framework takes the indentation last, after the two flags. Integers and booleans convert
    // silently, so a swapped order would still compile.
    return TracerCourant(TableAutreParticipantConseil, champs, suffixe, recursif, idents, indentation);
}

std::string TracerAutreParticipantConseil(uint32_t participant, uint64_t champs, const std::string& suffixe,
                                          int32_t indentation, bool recursif, bool idents)
{
    return Tracer(TableAutreParticipantConseil, participant, champs, suffixe, recursif, idents, indentation);
}
