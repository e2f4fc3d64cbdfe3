/*
 * Keeps the parent delegates as a table of the frame: stored layouts of three sizes, two keys,
 * dump, merge, check and links to other tables. InscrireTableParentsDEleveConseil comes first: it
 * declares the table, joins it to the participant genres and sets what happens here when a
 * guardian or a civility goes or changes. Many routines share one state, the current record, which
 * creations and searches set and the "Courant" routines read or change, so a call that moves it in
 * between changes their target. A guardian's name and civility are copied into its delegate, then
 * kept in step by hooks.
 */
#include "councils/WinParentDEleveConseil.h"

#include "councils/WinConvocationConseil.h"
#include "councils/WinParticipantConseil.h"
#include "datafile/AccesTable.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/ListeCardinaux.h"
#include "model/calendar/Fusion.h"
#include "model/records/Civilites.h"
#include "model/records/Responsables.h"
#include "settings/InfosBase.h"

using namespace cadre;

namespace parents_d_eleve_conseil {
namespace {

using PE = TParentDEleveConseil;
// Offsets and widths in the packed record in memory. Keys, layouts, dump and searches go through
// them, so a member that moves in the struct is followed here without further edits.
constexpr uint16_t MNomParent = VOK_MEMBRE(PE, Nom), LNomParent = VOK_LARGEUR(PE, Nom),
                   MResponsableParent = VOK_MEMBRE(PE, Responsable), MCiviliteParent = VOK_MEMBRE(PE, Civilite);

// Name first, guardian second: one name may stand twice with guardians 12 and 15, but not twice
// with guardian 0.
constexpr PartieCle CleNomResponsable[] = {{MNomParent, LNomParent, ComparerChainesCourtes},
                                           {MResponsableParent, 4, ComparerCardinaux}};
constexpr PartieCle CleResponsableParent[] = {{MResponsableParent, 4, ComparerCardinaux}};
// The searches and walks below call these indexes 3 and 4, in this order, so an entry inserted or
// swapped here would shift those numbers. The second accepts duplicates, since several delegates
// may have the same guardian, or none.
constexpr Index IndexParent[] = {{true, CleNomResponsable}, {false, CleResponsableParent}};

// Civility and guardian Ident 0 are none.
constexpr Champ ChampCiviliteParent{4, 4, VOK_REFERENCE(PE, Civilite, TableCivilite, AbandonnerSiInconnue)};
// The name takes 20 bytes from offset 8 and ends the record at 28. Neither this layout nor the
// next one stores a guardian.
constexpr Champ ChampsParentAvant1105[] = {
    {0, 4, MembreIdent, 4}, ChampCiviliteParent, {8, 20, MNomParent, LNomParent, Conversion::Texte}};
constexpr Champ ChampsParentAvant12[] = {
    {0, 4, MembreIdent, 4}, ChampCiviliteParent, {8, 31, MNomParent, LNomParent, Conversion::Texte}};
// The name covers bytes 8 to 38, byte 39 is not read, and the guardian at 40 closes the record at
// 44.
constexpr Champ ChampsParentCourants[] = {
    {0, 4, MembreIdent, 4},
    ChampCiviliteParent,
    {8, 31, MNomParent, LNomParent, Conversion::Texte},
    {40, 4, VOK_REFERENCE(PE, Responsable, TableResponsable, AbandonnerSiInconnue)},
};
// Each stored size goes with its own field list, the older ones with the version that bounds them.
// A new stored field needs a new entry beside these, as older bases are still read through theirs.
constexpr Disposition DispositionsParent[] = {
    {TailleEnregistrementParentDEleveAvant1105, ChampsParentAvant1105, {11, 0, 5, 0}, 4},
    {TailleEnregistrementParentDEleveAvant12, ChampsParentAvant12, {12, 0, 0, 0}, 1},
    {TailleEnregistrementParentDEleve, ChampsParentCourants},
};

// Civility, name and guardian are dump fields 3, 4 and 5, so the order of these entries gives the
// "champs" masks their meaning.
constexpr ChampTrace TraceParent[] = {
    TraceCivilite<PE>(),
    {"Nom = '%s';", MNomParent, LNomParent},
    // The guardian is dumped below its delegate only when there is one.
    {"Responsable = %d;", MResponsableParent, 4, GenreTrace::Reference, nullptr, nullptr, 0,
     [](uint32_t responsable) { return IdentDe(TableResponsable, responsable); },
     [](uint32_t responsable, int32_t indentation) { return TracerResponsable(responsable, 0, "", indentation); }},
};

// The merge: the civility through the frame; the guardian kept in a destination that manages its students (a
// delegate without one left out there), none in one that does not.
constexpr ControleReference ReferencesParent[] = {
    {MCiviliteParent, &TableCivilite, true, "NumeroCivilite incorrect pour le parentDEleveConseil "},
};
bool PreparerFusionParent(void* article, const TypeTransfertBases& transfert)
{
    auto& p = *static_cast<PE*>(article);
    // The setting is read in the destination, so a guardian known to the source is dropped before
    // its number is translated.
    if (!InfosBase(transfert.Destination).GestionEleves) {
        p.Responsable = 0;
        return true;
    }
    // The translation writes the destination's number into its argument. It works on a local copy
    // because a member of a packed struct cannot be bound to a plain uint32_t reference, and the
    // record is written only once the translation has succeeded.
    uint32_t responsable = p.Responsable;
    if (responsable == 0 || !TraduireReference(responsable, TableResponsable))
        return false;
    p.Responsable = responsable;
    return true;
}

PE* ParentDeTravail() { return ParentsDEleveConseil::Courant(); }
// 0 means no current record. Callers test this number before they use the pointer, since a record
// pointer alone does not prove that a record is current.
uint32_t NumeroParentDeTravail()
{
    PE* p = ParentDeTravail();
    return p ? XiNumeroCourant(p) : 0;
}

// The civility first; the guardian only when the civility passed at once.
bool VerifierParentCourant(bool reparer, bool signaler)
{
    PE* p = ParentDeTravail();
    const uint32_t n = NumeroParentDeTravail();
    // Without a current record there is nothing to check, and that counts as valid.
    if (n == 0)
        return true;
    const auto tracer = [] { return TracerCourant(TableParentDEleveConseil, 1); };
    const auto civiliteValide = [p] { return p->Civilite == 0 || CiviliteExiste(p->Civilite); };
    if (!civiliteValide()) {
        // The repair gives the placeholder civility, and civiliteValide reads the record through p
        // at each call, so the same test serves before and after it. The deletion goes by n, taken
        // at the start, and not by whatever is current at that moment.
        VerifierAvecReparation(
            reparer, signaler, "NumeroCivilite incorrect pour le parentDEleveConseil ",
            "Correction impossible pour le parentDEleveConseil ", civiliteValide,
            [] { ChangerCiviliteParentDEleveConseilCourant(CiviliteSansLibelle()); }, tracer,
            [n] { Supprimer(TableParentDEleveConseil, n, true); });
        // False even when the repair succeeded: the result tells what was found, not what is left.
        return false;
    }
    // A delegate without guardian in a base that manages its students (typed while it did not) is reported and
    // kept: nothing of it is lost; one naming a guardian that is gone, or one in a base that does not manage its
    // students, loses its guardian.
    const bool gerer = InfosBase().GestionEleves;
    // In a base that manages its students, guardian 7 passes if it exists and 0 fails; in any
    // other base 0 passes and 7 fails.
    const bool valide = gerer ? p->Responsable != 0 && cadre::Existe(TableResponsable, p->Responsable) : p->Responsable == 0;
    if (valide)
        return true;
    if (signaler)
        Signaler(std::string("NumeroResponsable incorrect pour le parentDEleveConseil ") + tracer());
    if (reparer && p->Responsable != 0)
        ChangerResponsableParentDEleveConseilCourant(0);
    return false;
}

std::string NomDeParentVu(uint32_t n) { return ParentsDEleveConseil::Texte(n, {MNomParent, LNomParent}); }
uint32_t CiviliteDeParentVu(uint32_t n)
{
    return ParentsDEleveConseil::Sur(n, uint32_t{0}, [](const PE& p) { return uint32_t(p.Civilite); });
}

// Gives the delegate's number for a record of the old stream, or 0, which the reader of the stream
// takes as a failure.
uint32_t ParentDuFlux(const TParticipantFlux& p)
{
    // The creation makes the new delegate current, which the civility change and the returned
    // number rely on. It is refused when the name is already held without guardian.
    if (CreerParentDEleveConseil(p.Nom)) {
        ChangerCiviliteParentDEleveConseilCourant(p.Civilite);
        return NumeroParentDeTravail();
    }
    // Only streams from before version 8 may repeat a name: the second record then gets the number
    // of the first, whose civility stays as it was. In later streams the repeat gives 0.
    return p.Avant8 && ChercherParentDEleveConseilParNom(p.Nom, 0) ? NumeroParentDeTravail() : 0;
}

} // namespace
} // namespace parents_d_eleve_conseil

using namespace parents_d_eleve_conseil;

// The article size is that of the packed struct in memory, head members included; the stored sizes
// are those of the dispositions.
const Table TableParentDEleveConseil{
    .nom = "PARENTDELEVECONSEIL",
    .module = 0x25,
    .tailleArticle = sizeof(TParentDEleveConseil),
    .index = IndexParent,
    .dispositions = DispositionsParent,
    // Merges take the destination's delegate of the same name and guardian (index 3).
    .membreCle = MNomParent,
    .largeurCle = LNomParent,
    .libelle = "ParentDEleveConseil",
    .trace = TraceParent,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour le parentDEleveConseil ",
    .references = ReferencesParent,
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusionParent,
    .etat = EtatDe<TParentDEleveConseil>,
    .verifierCourant = VerifierParentCourant,
};

void InscrireTableParentsDEleveConseil()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableParentDEleveConseil);
    // From here on the genre-based routines reach delegates by name, civility and old stream
    // without knowing this table.
    InscrireGenreParticipant(GenreParticipantConseil::ParentDEleve,
                             {&TableParentDEleveConseil, NomDeParentVu, CiviliteDeParentVu, ParentDuFlux});
    // Deleting a delegate deletes its convocations. The 1 is the usage number that
    // TesterSuppressionParentDEleveConseilCourant asks for.
    InscrireReferenceRemplacee(
        TableParentDEleveConseil, RangSuppressionParentDEleve::Convocations, 1,
        [](uint32_t n, const std::function<bool()>& routine) {
            return ParcourirConvocationsDeParticipant(GenreParticipantConseil::ParentDEleve, n, routine);
        },
        [] { SupprimerConvocationConseilCourante(); });
    // A guardian that goes leaves its delegates without guardian; a delegate standing for it is a use of it.
    InscrireReferenceRemplacee(TableResponsable, 0, BitUtilisationResponsable::ParticipantsConseil,
                               ParcourirParentsDEleveDeResponsable, [] { ChangerResponsableParentDEleveConseilCourant(0); });
    // A civility that goes is replaced by the placeholder, not by 0. No index is keyed by
    // civility, hence a walk on the value of the field.
    InscrireReferenceRemplacee(
        TableCivilite, RangSuppressionCivilite::ParentsDEleveConseil, BitUtilisationCivilite::ParentsDEleveConseil,
        [](uint32_t civilite, const std::function<bool()>& routine) {
            return ParcourirChamp32(TableParentDEleveConseil, 0, MCiviliteParent, civilite, routine);
        },
        [] { ChangerCiviliteParentDEleveConseilCourant(CiviliteSansLibelle()); });
    // A guardian's name and civility follow to the delegates standing for it.
    auto& responsables = CrochetsDesResponsables();
    // The walk follows index 4, keyed by guardian, so a rename, which touches only the key of
    // index 3, does not disturb it. False lets the walk go on to the next delegate of the same
    // guardian.
    responsables.RenommerParticipantConseil = [](uint32_t responsable, std::string_view nom) {
        ParcourirParentsDEleveDeResponsable(responsable, [&] {
            RenommerParentDEleveConseilCourant(nom);
            return false;
        });
    };
    responsables.CiviliteParticipantConseil = [](uint32_t responsable, uint32_t civilite) {
        ParcourirParentsDEleveDeResponsable(responsable, [&] {
            ChangerCiviliteParentDEleveConseilCourant(civilite);
            return false;
        });
    };
}

// The name clashes only with a delegate that has no guardian: with (name, 12) in the table, (name,
// 0) is still accepted.
bool CreerParentDEleveConseil(std::string_view nom)
{
    const uint32_t civilite = CiviliteSansLibelle();
    return ParentsDEleveConseil::Creer([&](PE& p) {
        p.Civilite = civilite;
        PoserTexte(&p, MNomParent, LNomParent, nom);
    });
}

// Empty for an unknown guardian. The text is not cut here; the cut comes when it is put into the
// record.
std::string NomCompletDeResponsable(uint32_t responsable)
{
    return cadre::Existe(TableResponsable, responsable)
               ? NomResponsable(responsable) + " " + PrenomsResponsable(responsable)
               : "";
}

// Name and civility are read before the creation, so the filling routine only writes the new
// record. A second delegate of the same name and guardian is refused, while namesakes with
// guardians 12 and 15 both get theirs.
bool CreerParentDEleveConseilDeResponsable(uint32_t responsable)
{
    if (!cadre::Existe(TableResponsable, responsable))
        return false;
    const std::string nom = NomCompletDeResponsable(responsable);
    const uint32_t civilite = cadre::SurArticle(TableResponsable, responsable, uint32_t{0}, [](void* a) {
        return uint32_t(static_cast<const TResponsable*>(a)->Civilite);
    });
    return ParentsDEleveConseil::Creer([&](PE& p) {
        p.Civilite = civilite;
        p.Responsable = responsable;
        PoserTexte(&p, MNomParent, LNomParent, nom);
    });
}

// Copies the guardian's name again. A delegate without guardian keeps its typed name, and the
// answer is false.
bool ActualiserNomParentDEleveCourant()
{
    const PE* p = NumeroParentDeTravail() ? ParentDeTravail() : nullptr;
    return p && p->Responsable != 0 && RenommerParentDEleveConseilCourant(NomCompletDeResponsable(p->Responsable));
}

bool SupprimerParentDEleveConseilCourant()
{
    return NumeroParentDeTravail() != 0 && SupprimerCourant(TableParentDEleveConseil, true);
}
bool SupprimerParentDEleveConseil(uint32_t parent) { return Supprimer(TableParentDEleveConseil, parent, true); }

// The routine receives no number: it deletes the current record, so the walk has to make each
// delegate of the list current first.
bool SupprimerParentsDEleveConseilDeListe(std::vector<uint32_t>& parents)
{
    return PourChaqueDuVecteur(TableParentDEleveConseil, parents, [] { return SupprimerParentDEleveConseilCourant(); });
}

bool SupprimerTousLesParentsDEleveConseil()
{
    return ViderTable(TableParentDEleveConseil, [] { return SupprimerParentDEleveConseilCourant(); });
}

// 0 passes without a lookup since it means none; any other number must exist, or the record stays
// untouched.
bool ChangerCiviliteParentDEleveConseilCourant(uint32_t civilite)
{
    return (civilite == 0 || CiviliteExiste(civilite)) &&
           ParentsDEleveConseil::Modifier(0, [&](PE& p) { p.Civilite = civilite; });
}

// The name is the first part of the unique key, so the new one must not be held by another
// delegate with the same guardian.
bool RenommerParentDEleveConseilCourant(std::string_view nom)
{
    return ParentsDEleveConseil::ModifierTexte(2, {MNomParent, LNomParent}, nom);
}

// The guardian belongs to the keys of both indexes. Taking it off turns (name, 12) into (name, 0),
// which must be free as well.
bool ChangerResponsableParentDEleveConseilCourant(uint32_t responsable)
{
    return (responsable == 0 || cadre::Existe(TableResponsable, responsable)) &&
           ParentsDEleveConseil::Modifier(4, [&](PE& p) { p.Responsable = responsable; });
}

// The table's usage numbers 1 and 2 answer as the mask values 2 and 4. Asked for 6, a delegate
// with convocations but no unavailability gives 2.
uint32_t TesterSuppressionParentDEleveConseilCourant(uint32_t demandes)
{
    const uint32_t n = NumeroParentDeTravail();
    uint32_t trouves = 0;
    if ((demandes & UtilisationParentDEleve::Convocations) && UtilisationDe(TableParentDEleveConseil, n, 1))
        trouves |= UtilisationParentDEleve::Convocations;
    if ((demandes & UtilisationParentDEleve::Indisponibilites) && UtilisationDe(TableParentDEleveConseil, n, 2))
        trouves |= UtilisationParentDEleve::Indisponibilites;
    return trouves;
}

bool ParentDEleveConseilCourantUtilise() { return TesterSuppressionParentDEleveConseilCourant(3) != 0; }

bool ChercherParentDEleveConseilParIdent(uint32_t ident) { return ParentsDEleveConseil::ChercherParIdent(ident); }
bool ChercherParentDEleveConseilParNom(std::string_view nom, uint32_t responsable)
{
    // The key is filled by the same cut as the record, so a name of 35 characters finds the
    // delegate stored with its first 30. Guardian 0 finds only a delegate without guardian.
    return ParentsDEleveConseil::ChercherParCle(3, [&](PE& p) {
        PoserTexte(&p, MNomParent, LNomParent, nom);
        p.Responsable = responsable;
    });
}
bool ChercherParentDEleveConseilParResponsable(uint32_t responsable)
{
    // 0 is turned away first, as it would match any delegate without guardian.
    return responsable != 0 && ParentsDEleveConseil::ChercherParCle(4, [&](PE& p) { p.Responsable = responsable; });
}
bool LireParentDEleveConseil(uint32_t parent) { return ParentsDEleveConseil::Chercher(parent); }
uint32_t IdentParentDEleveConseil(uint32_t parent) { return ParentsDEleveConseil::Ident(parent); }
uint32_t ParentDEleveConseilDIdent(uint32_t ident) { return ParentsDEleveConseil::DeIdent(ident); }
uint32_t NombreParentsDEleveConseil() { return ParentsDEleveConseil::Nombre(); }
std::string CiviliteParentDEleveConseilCourant()
{
    return NumeroParentDeTravail() ? LibelleCivilite(ParentDeTravail()->Civilite) : "";
}
std::string NomParentDEleveConseilCourant() { return ParentsDEleveConseil::Texte({MNomParent, LNomParent}); }
std::string NomDeParentDEleveConseil(uint32_t parent) { return NomDeParentVu(parent); }
// The delegate stores no address of its own: it is read from the guardian, and is empty without
// one.
std::string EMailParentDEleveConseilCourant()
{
    const PE* p = NumeroParentDeTravail() ? ParentDeTravail() : nullptr;
    return p && p->Responsable != 0 ? EMailResponsable(p->Responsable) : "";
}

bool ParcourirParentsDEleveConseil(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableParentDEleveConseil, index, routine);
}

// Guardian 0 answers false without a walk, so the hooks above cannot reach delegates who stand for
// nobody.
bool ParcourirParentsDEleveDeResponsable(uint32_t responsable, const std::function<bool()>& routine)
{
    return responsable != 0 && ParcourirValeur(TableParentDEleveConseil, 4, MResponsableParent, responsable, routine);
}

bool VerifierTableParentsDEleveConseil(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableParentDEleveConseil, VerifierParentCourant, reparer, signaler);
}

// The mask has one bit per field: name and guardian are bits 4 and 5, 16 + 32 = 48. The frame
// takes the indentation last, and as bool and integer convert silently, arguments in the wrong
// order would still compile.
std::string TracerParentDEleveConseilCourant(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                             bool recursif, bool idents)
{
    return TracerCourant(TableParentDEleveConseil, champs, suffixe, recursif, idents, indentation);
}

std::string TracerParentDEleveConseil(uint32_t parent, uint64_t champs, const std::string& suffixe,
                                      int32_t indentation, bool recursif, bool idents)
{
    return Tracer(TableParentDEleveConseil, parent, champs, suffixe, recursif, idents, indentation);
}
