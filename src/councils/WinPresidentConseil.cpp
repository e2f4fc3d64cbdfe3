/*
 * Describes the table of council presidents to the generic table frame and ties it to its
 * neighbours. InscrireTablePresidentsConseil does the tying: it enters the presidents as a genre
 * of participant, registers what happens to courses and convocations when a president goes and to
 * presidents when a civility goes, and fills the hooks through which the course code reaches them.
 * The other routines pass through the typed accessor PresidentsConseil or the frame. Changes apply
 * to the current president, which a creation or a seek sets, so a creation can be followed
 * directly by a change of civility.
 */
#include "councils/WinPresidentConseil.h"

#include "councils/WinConvocationConseil.h"
#include "councils/WinParticipantConseil.h"
#include "datafile/AccesTable.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/time/ComparaisonCles.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/Civilites.h"
#include "model/records/Cours.h"

using namespace cadre;

namespace presidents_conseil {
namespace {

using PC = TPresidentConseil;
constexpr uint16_t MNomPresident = VOK_MEMBRE(PC, Nom), LNomPresident = VOK_LARGEUR(PC, Nom);

constexpr PartieCle CleNomPresident[] = {{MNomPresident, LNomPresident, ComparerChainesCourtes}};
constexpr Index IndexPresident[] = {{true, CleNomPresident}};

// Civility Ident 0 is a president without civility.
constexpr Champ ChampsPresidentAvant1105[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, VOK_REFERENCE(PC, Civilite, TableCivilite, AbandonnerSiInconnue)},
    {8, 20, MNomPresident, LNomPresident, Conversion::Texte},
};
// The name takes bytes 8 to 38 of the 40-byte record, length byte included; no field maps byte 39.
constexpr Champ ChampsPresidentCourants[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, VOK_REFERENCE(PC, Civilite, TableCivilite, AbandonnerSiInconnue)},
    {8, 31, MNomPresident, LNomPresident, Conversion::Texte},
};
constexpr Disposition DispositionsPresident[] = {
    {TailleEnregistrementPresidentAvant1105, ChampsPresidentAvant1105, {11, 0, 5, 0}, 4},
    {TailleEnregistrementPresident, ChampsPresidentCourants},
};

// The civility is field 3 and the name field 4, after the three head fields. The mask 0b10000
// given to the course verification relies on this order.
constexpr ChampTrace TracePresident[] = {
    TraceCivilite<PC>(),
    {"Nom = '%s';", MNomPresident, LNomPresident},
};

// The repair replaces an unknown civility with the placeholder. It acts on the current president,
// so it depends on the faulty record being current when it is called.
constexpr ControleReference ReferencesPresident[] = {
    {VOK_MEMBRE(PC, Civilite), &TableCivilite, true, "NumeroCivilite incorrect pour le presidentConseil ", nullptr,
     [] { ChangerCivilitePresidentConseilCourant(CiviliteSansLibelle()); }},
};

// Gives 0 both when there is no record in memory and when the one there has no number, so callers
// need a single test.
uint32_t NumeroPresidentCourant()
{
    PC* p = PresidentsConseil::Courant();
    return p ? XiNumeroCourant(p) : 0;
}

// Creation leaves the new president current with the placeholder civility, which the next call
// replaces with the stream's. When creation is refused, a base older than version 8 takes the
// president already bearing the name and keeps his civility. So a name met twice gives the same
// record both times before version 8; from 8 on the second gives 0, which stops the load.
uint32_t PresidentDuFlux(const TParticipantFlux& p)
{
    if (CreerPresidentConseil(p.Nom)) {
        ChangerCivilitePresidentConseilCourant(p.Civilite);
        return NumeroPresidentCourant();
    }
    return p.Avant8 && ChercherPresidentConseilParNom(p.Nom) ? NumeroPresidentCourant() : 0;
}

} // namespace
} // namespace presidents_conseil

using namespace presidents_conseil;

const Table TablePresidentConseil{
    .nom = "PRESIDENTCONSEIL",
    .module = 0x23,
    .tailleArticle = sizeof(TPresidentConseil),
    .index = IndexPresident,
    .dispositions = DispositionsPresident,
    // Merges take the destination's president of the same name.
    .membreCle = MNomPresident,
    .largeurCle = LNomPresident,
    .libelle = "PresidentConseil",
    .trace = TracePresident,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour le presidentConseil ",
    .references = ReferencesPresident,
    .parDefaut = ModeDefauts::Vide,
    .etat = EtatDe<TPresidentConseil>,
};

void InscrireTablePresidentsConseil()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TablePresidentConseil);
    // The entries follow the member order of TGenreParticipant: table, name, civility, creation
    // from the old stream.
    InscrireGenreParticipant(GenreParticipantConseil::President,
                             {&TablePresidentConseil, NomDePresidentConseil, CiviliteDePresidentConseil, PresidentDuFlux});
    // The council courses of a deleted president have none; a president a course names is in use.
    InscrireReferenceRemplacee(TablePresidentConseil, RangSuppressionPresident::Cours, 1, ParcourirCoursDePresidentConseil,
                               [] { FixerPresidentConseilCoursCourant(0); });
    // Convocations name a participant by genre and number. The genre must go with `n`, since a
    // teacher or a parent delegate can have the same number.
    InscrireEtapeSuppression(TablePresidentConseil, RangSuppressionPresident::Convocations, [](uint32_t n) {
        SupprimerConvocationsDeParticipant(GenreParticipantConseil::President, n);
    });
    // A deleted civility: the presidents naming it take the placeholder.
    InscrireReferenceRemplacee(
        TableCivilite, RangSuppressionCivilite::PresidentsConseil, BitUtilisationCivilite::PresidentsConseil,
        [](uint32_t civilite, const std::function<bool()>& routine) {
            return ParcourirChamp32(TablePresidentConseil, 0, VOK_MEMBRE(PC, Civilite), civilite, routine);
        },
        [] { ChangerCivilitePresidentConseilCourant(CiviliteSansLibelle()); });

    // From here on the course code converts, names and dumps presidents through these hooks. The
    // dump asks for field 4 alone, the name.
    auto& cours = CrochetsExternesDeLaTableCours();
    cours.PresidentConseilDIdent = PresidentConseilDIdent;
    cours.IdentPresidentConseil = IdentPresidentConseil;
    CrochetsDesTextesCours().NomPresidentConseil = NomDePresidentConseil;
    CrochetsDeLaVerificationCours().TracerPresident = [](uint32_t president, int32_t indentation) {
        return TracerPresidentConseil(president, 0b10000, "", indentation);
    };
}

// A new president gets the placeholder civility and not 0, which would mean none.
bool CreerPresidentConseil(std::string_view nom)
{
    const uint32_t civilite = CiviliteSansLibelle();
    return PresidentsConseil::Creer([&](PC& p) {
        p.Civilite = civilite;
        PoserTexte(&p, MNomPresident, LNomPresident, nom);
    });
}

// Both deletions are forced, so a president in use is deleted too, with the registered steps
// clearing what refers to him. A caller who wants to spare such a president has to test his uses
// beforehand.
bool SupprimerPresidentConseilCourant() { return NumeroPresidentCourant() != 0 && SupprimerCourant(TablePresidentConseil, true); }
bool SupprimerPresidentConseil(uint32_t president) { return Supprimer(TablePresidentConseil, president, true); }

// An unknown civility is refused before the record is touched, so a president can't be left naming
// a civility that doesn't exist; 0 is let through because it means none.
bool ChangerCivilitePresidentConseilCourant(uint32_t civilite)
{
    return (civilite == 0 || CiviliteExiste(civilite)) &&
           PresidentsConseil::Modifier(0, [&](PC& p) { p.Civilite = civilite; });
}

bool RenommerPresidentConseilCourant(std::string_view nom)
{
    return PresidentsConseil::ModifierTexte(2, {MNomPresident, LNomPresident}, nom);
}

// UtilisationDe takes the bit's number while the masks hold its value: 1 goes with Cours (2), 2
// with Indisponibilites (4). With `demandes` 6 and a president named by a course but without
// unavailability, the answer is 2.
uint32_t TesterSuppressionPresidentConseilCourant(uint32_t demandes)
{
    const uint32_t n = NumeroPresidentCourant();
    uint32_t trouves = 0;
    if ((demandes & UtilisationPresident::Cours) && UtilisationDe(TablePresidentConseil, n, 1))
        trouves |= UtilisationPresident::Cours;
    if ((demandes & UtilisationPresident::Indisponibilites) && UtilisationDe(TablePresidentConseil, n, 2))
        trouves |= UtilisationPresident::Indisponibilites;
    return trouves;
}

// President 0 is turned away first because a course without president holds 0 in this field: the
// walk would otherwise visit all of those courses and let the routine change them.
bool ParcourirCoursDePresidentConseil(uint32_t president, const std::function<bool()>& routine)
{
    return president != 0 && ParcourirValeur(TableCours, IndexCours::PresidentConseil,
                                             uint16_t(offsetof(TCours, PresidentConseil)), president, routine);
}

bool PresidentConseilCourantUtilise() { return TesterSuppressionPresidentConseilCourant(3) != 0; }

bool ChercherPresidentConseilParIdent(uint32_t ident) { return PresidentsConseil::ChercherParIdent(ident); }
bool ChercherPresidentConseilParNom(std::string_view nom)
{
    return PresidentsConseil::ChercherParTexte(3, {MNomPresident, LNomPresident}, nom);
}
bool LirePresidentConseil(uint32_t president) { return PresidentsConseil::Chercher(president); }
uint32_t IdentPresidentConseil(uint32_t president) { return PresidentsConseil::Ident(president); }
uint32_t PresidentConseilDIdent(uint32_t ident) { return PresidentsConseil::DeIdent(ident); }
bool ExistePresidentConseil(uint32_t president) { return PresidentsConseil::Existe(president); }
bool ExistePresidentConseilDIdent(uint32_t ident) { return PresidentsConseil::ExisteParIdent(ident); }
uint32_t NombrePresidentsConseil() { return PresidentsConseil::Nombre(); }
std::string NomPresidentConseilCourant() { return PresidentsConseil::Texte({MNomPresident, LNomPresident}); }
// Also handed over as a callback to the participants' genres and to the course texts, so its
// signature has to keep fitting both.
std::string NomDePresidentConseil(uint32_t president)
{
    return PresidentsConseil::Texte(president, {MNomPresident, LNomPresident});
}
// An answer of 0 stands for an unknown president as well as for one without civility;
// ExistePresidentConseil tells them apart.
uint32_t CiviliteDePresidentConseil(uint32_t president)
{
    return PresidentsConseil::Sur(president, uint32_t{0}, [](const PC& p) { return uint32_t(p.Civilite); });
}
// The number is tested first because Courant() can be null, and it is dereferenced only once a
// current president is certain.
std::string CivilitePresidentConseilCourant()
{
    return NumeroPresidentCourant() ? LibelleCivilite(PresidentsConseil::Courant()->Civilite) : "";
}

bool ParcourirPresidentsConseil(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TablePresidentConseil, index, routine);
}

bool VerifierTablePresidentsConseil(bool reparer, bool signaler) { return Verifier(TablePresidentConseil, reparer, signaler); }

// The frame takes the indentation last, after the two flags, while this routine takes it before
// them. Integers and booleans convert into each other silently, so a swapped argument would still
// compile; the same holds for TracerPresidentConseil.
std::string TracerPresidentConseilCourant(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                          bool recursif, bool idents)
{
    return TracerCourant(TablePresidentConseil, champs, suffixe, recursif, idents, indentation);
}

std::string TracerPresidentConseil(uint32_t president, uint64_t champs, const std::string& suffixe,
                                   int32_t indentation, bool recursif, bool idents)
{
    return Tracer(TablePresidentConseil, president, champs, suffixe, recursif, idents, indentation);
}
