// The sessions of a complex course changed by its editor: resources given, moved and taken back, sessions
// duplicated and emptied, a partition dropped. The window only reads the user's gestures.

#include "courses/SeancesCoursComplexe.h"
#include "model/courses/LectureCours.h"

#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "courses/WinAffCours.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/calendar/Fusion.h"
#include "model/courses/CopiesCours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/LiensGEP.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinRessourceLibre.h"
#include "model/records/Cours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinAffRessource.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <array>

namespace seances_cours_complexe {
namespace {

// True means intact: FixerMarquesRepartition(true) raises the marks again, and the operations
// below lower the one for what they changed, so a caller can tell which side of the repartition no
// longer matches.
std::array<bool, MarqueRepartition::Nombre> GMarquesSc = {true, true, true, true, true, true, true, true};
// What the current gesture works on, shared by the functions below: RessourceEditee is the
// resource to be replaced, 0 for a plain addition, and GenreEdite its genre. Both must be set
// before ChangerProfesseurOuSalleSeance or MarquerRessourcesChangees is called, as neither takes
// them as parameters.
TEditionSeance GEditionSc;

using S = TypeDomaineHebdomadaire;

// A negative setting is brought to 0 before the conversion; -1 would otherwise become 4294967295
// places and let any place number pass as valid.
uint32_t PlacesParSemaineSc() { return uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)); }

void InformerSc(const std::string& texte) { AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0); }

void ClesDeTriSc(int32_t quoi) { MettreAJourClesDeTriCours(quoi); }

// The hook is optional: while it is not set, nothing is realigned.
void RecalerGEPSc()
{
    if (const auto& recaler = CrochetsDesLiensGEP().RecalerCorrespondancesGEPDuCours)
        recaler();
}

// The current course taken off its place for a change and put back where it stood, in the same state.
class TSeanceDeplaceeSc {
public:
    // Needs a current course, since the record is dereferenced at once; the functions that build
    // this object first return when CoursCourant() is 0. The extracted flag and the period are
    // passed on unchanged, so the session loses just its state and its place.
    explicit TSeanceDeplaceeSc(const S& semaines) : FSemaines(semaines)
    {
        const TCours* c = TableCoursCourante();
        FCours = CoursCourant();
        // Copied by value before the placing, which changes the very state and place the
        // destructor has to give back.
        FAvant = *c;
        PlacerCoursCourantParCrochet(EtatCours::EnEchec, NONPLACE(), FAvant.EstExtrait != 0, FAvant.Periode, FSemaines);
    }
    // The work done meanwhile may have made another course current, so the session is found again
    // by its number; if it is gone, nothing is placed. Resources changed during the lifetime stay
    // changed, as state, place, extracted flag and period are what is handed back.
    ~TSeanceDeplaceeSc()
    {
        if (ChercherCours(FCours))
            PlacerCoursCourantParCrochet(FAvant.Etat, FAvant.Place, FAvant.EstExtrait != 0, FAvant.Periode, FSemaines);
    }
    // A copy would have a destructor of its own and place the session a second time.
    TSeanceDeplaceeSc(const TSeanceDeplaceeSc&) = delete;
    TSeanceDeplaceeSc& operator=(const TSeanceDeplaceeSc&) = delete;
    const TCours& Avant() const { return FAvant; }
    uint32_t Cours() const { return FCours; }

private:
    S FSemaines;
    uint32_t FCours = 0;
    TCours FAvant{};
};


// Gives 0 when the current course has no teacher over these weeks. The number is taken out before
// the lists are released, since Elements belongs to them.
uint32_t PremierProfesseurCoursCourantSc(const S& semaines)
{
    TListesParGenre listes{};
    ListerRessourcesDuCoursCourantParGenre(false, false, false, listes, semaines);
    const uint32_t prof = listes[GenreRessource::Professeur].Nombre > 0 ? listes[GenreRessource::Professeur].Elements[0] : 0;
    for (TListeCardinaux& l : listes)
        LibererListeCardinaux(l);
    return prof;
}

void RecalculerApresChangementSc()
{
    // 6 joins the bits of the first key (2) and the second key (4), so both are brought up to
    // date.
    ClesDeTriSc(6);
}

} // namespace
} // namespace seances_cours_complexe

// The components are copied to a list first, so that callers can remove or add links while looping
// without disturbing a walk in progress.
std::vector<std::pair<uint8_t, uint32_t>> ComposantesDuGroupeParGenre(uint32_t groupe)
{
    std::vector<std::pair<uint8_t, uint32_t>> liste;
    ParcourirComposantesDuGroupe(
        groupe,
        [&liste](const TVisiteRessource& v) {
            liste.emplace_back(v.Genre, v.Ressource);
            // False lets the walk go on to the next component.
            return false;
        },
        nullptr);
    return liste;
}

using namespace seances_cours_complexe;

// Switches the verifier off for the life of the object. Both hooks are required: without the
// reading one the earlier state could not be given back. Objects may nest, as when
// SupprimerLaRessourceNumeroDuGenreDuCoursCourant calls ChangerProfesseurOuSalleSeance: the inner
// one reads false and restores false, and the outer one restores the real state.
TSansVerificateurDeBase::TSansVerificateurDeBase()
{
    const CrochetsFusion& f = CrochetsDeLaFusion();
    if (f.LireVerificateurActif && f.FixerVerificateurActif) {
        FAvant = f.LireVerificateurActif();
        FLu = true;
        f.FixerVerificateurActif(false);
    }
}

TSansVerificateurDeBase::~TSansVerificateurDeBase()
{
    const CrochetsFusion& f = CrochetsDeLaFusion();
    // FLu tells that a state was really read; without it FAvant means nothing and the verifier is
    // left alone.
    if (FLu && f.FixerVerificateurActif)
        f.FixerVerificateurActif(FAvant);
}

// Returned by reference, so callers assign through it. A number past the end falls on the last
// mark instead of outside the array.
bool& MarqueRepartitionIntacte(uint8_t marque) { return GMarquesSc[std::min<size_t>(marque, GMarquesSc.size() - 1)]; }

void FixerMarquesRepartition(bool valeur) { GMarquesSc.fill(valeur); }

bool ToutesMarquesRepartitionIntactes()
{
    return std::all_of(GMarquesSc.begin(), GMarquesSc.end(), [](bool m) { return m; });
}

CrochetsSeancesCoursComplexe& CrochetsDesSeancesCoursComplexe()
{
    // Built at the first call, so hooks can be set from any unit whatever the order of static
    // initialisation. They start empty, which is why callers test a hook before using it.
    static CrochetsSeancesCoursComplexe crochets;
    return crochets;
}

void ReevaluerSeancesVolatilesSousPatience()
{
    const auto& reevaluer = CrochetsDesSeancesCoursComplexe().ReevaluerSeancesVolatiles;
    if (!reevaluer)
        return;
    // The hook is free to move to other courses; the one that was current is found again
    // afterwards, so callers keep their position.
    const uint32_t courant = CoursCourant();
    ExecuterSousPatience(TraduireCle("WinReparTraitementEnCours"), reevaluer);
    ChercherCours(courant);
}

// Turns a window point into a column, a row and a half of column. The horizontal scroll is in
// pixels and the vertical one in rows, hence their different places in the sums. With titreLignes
// 50, largeur 40 and defilement 80, x = 75 gives dx = 105: column 2, remainder 25, so half 1.
TCoupGrilleSeances TesterCoupGrilleSeances(int32_t x, int32_t y, int32_t defilement, int32_t largeur, int32_t hauteur,
                                           int32_t titreLignes, int32_t titreColonnes, int32_t colonnesVisibles,
                                           int32_t lignesVisibles, int32_t premiereLigne)
{
    TCoupGrilleSeances coup;
    // Also protects the divisions below from a zero cell size; the result then keeps Dedans as it
    // was initialised.
    if (largeur <= 0 || hauteur <= 0)
        return coup;
    // The last pixel of the visible area is left out: with a title of 50 and 5 columns of 40, x is
    // accepted from 50 to 248, and 249 is outside.
    const int32_t droite = titreLignes + colonnesVisibles * largeur - 2;
    const int32_t bas = titreColonnes + lignesVisibles * hauteur - 2;
    if (x < titreLignes || x > droite || y < titreColonnes || y > bas)
        return coup;
    const int32_t dx = defilement + x - titreLignes;
    coup.Dedans = true;
    coup.Colonne = dx / largeur;
    coup.Ligne = (y - titreColonnes) / hauteur + premiereLigne;
    // With an odd width the second half gets the extra pixel: for 41, remainders 0 to 19 are half
    // 0 and 20 to 40 are half 1.
    coup.Demi = dx % largeur >= largeur / 2 ? 1 : 0;
    return coup;
}

// A block of 2 rows from row 3 covers rows 3 and 4, and a block of 0 rows covers none. A block
// with half 2 spans the whole column and answers to a click on either side.
bool BlocALaLigne(int32_t premiere, int32_t nombre, uint8_t demi, int32_t ligne, uint8_t demiCliquee)
{
    return premiere <= ligne && ligne <= premiere + nombre - 1 && (demi == demiCliquee || demi == 2);
}

// The sessions are tried by ascending record number, so when several cover the clicked cell the
// lowest number wins. Gives 0 when none does. The place of a session is compared with the row
// directly, so rows must be numbered like the places of the week.
uint32_t SeanceALaLigne(uint32_t pere, uint32_t professeur, int32_t ligne, uint8_t demiCliquee)
{
    std::vector<uint32_t> fils = ListerCoursFils(pere);
    std::sort(fils.begin(), fils.end());
    for (uint32_t f : fils) {
        TCours c{};
        if (!LireCours(f, c))
            continue;
        // Weeks A are the left half (0), weeks B the right one (1); any other period takes both
        // (2).
        const uint8_t demi = c.Periode == PeriodeCours::SemaineA ? 0 : c.Periode == PeriodeCours::SemaineB ? 1 : 2;
        if (BlocALaLigne(int32_t(c.Place), int32_t(c.Duree), demi, ligne, demiCliquee) &&
            ChercherRelationDansSemaines(GenreRessource::Professeur, professeur, f, true, false, S::Toutes()))
            return f;
    }
    return 0;
}

// Handed out by reference so that the caller can set RessourceEditee before
// AjouterOuRemplacerRessourceSeance, which reads it to choose between adding and replacing.
TEditionSeance& EditionSeance() { return GEditionSc; }

// Tells whether the course holds a class or a part through a group alone. A direct link is looked
// for first and settles the answer with false, even if a group contains the resource too.
bool RessourceViaGroupeSeulement(uint8_t genre, uint32_t ressource, uint32_t cours, const S& semaines)
{
    if (genre != GenreRessource::Classe && genre != GenreRessource::Partie)
        return false;
    if (ChercherRelationDansSemaines(genre, ressource, cours, true, false, semaines))
        return false;
    // No link of its own: a component of one of the course's groups.
    TListesParGenre listes{};
    if (!SurCours(cours, false, [&] {
            ListerRessourcesDuCoursCourantParGenre(false, false, false, listes, semaines);
            return true;
        }))
        return false;
    bool via = false;
    const TListeCardinaux& groupes = listes[GenreRessource::Groupe];
    for (uint32_t i = 0; i < groupes.Nombre && !via; ++i)
        via = EstComposanteDuGroupe(groupes.Elements[i], genre, ressource);
    for (TListeCardinaux& l : listes)
        LibererListeCardinaux(l);
    return via;
}

// The resource about to be added is skipped, as it is not linked yet. For a group made of class 5
// and part 8, adding part 8 needs class 5 already linked to the session. A group with no other
// component counts as complete.
bool GroupeCompletDansSeance(uint32_t seance, uint32_t groupe, uint32_t ressource, uint8_t genre, const S& semaines)
{
    for (const auto& [g, r] : ComposantesDuGroupeParGenre(groupe)) {
        if (g == genre && r == ressource)
            continue;
        if (!ChercherRelationDansSemaines(g, r, seance, true, false, semaines))
            return false;
    }
    return true;
}

// Finds the group that should come in place of a single component. If the father has group 12,
// made of class 5 and part 8, and the session already holds class 5, adding part 8 gives 12. Gives
// 0 when the course is not a son or the group would stay incomplete.
uint32_t GroupePromu(uint32_t seance, uint8_t genre, uint32_t ressource, const S& semaines)
{
    if (genre != GenreRessource::Classe && genre != GenreRessource::Partie)
        return 0;
    TCours* h = TableCoursCourante();
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, seance) || h->Parente != ParenteCours::Fils)
        return 0;
    // Read before the next XiLireArticle, which loads the father into the same record.
    const uint32_t pere = h->CoursPere;
    if (!XiLireArticle(h, pere))
        return 0;
    TListesParGenre listes{};
    ListerRessourcesDuCoursCourantParGenre(false, false, false, listes, semaines);
    uint32_t trouve = 0;
    const TListeCardinaux& groupes = listes[GenreRessource::Groupe];
    // Only the first group holding the resource is tried.
    for (uint32_t i = 0; i < groupes.Nombre; ++i)
        if (EstComposanteDuGroupe(groupes.Elements[i], genre, ressource)) {
            if (GroupeCompletDansSeance(seance, groupes.Elements[i], ressource, genre, semaines))
                trouve = groupes.Elements[i];
            break;
        }
    for (TListeCardinaux& l : listes)
        LibererListeCardinaux(l);
    return trouve;
}

// An empty string means the addition is accepted. The tests run from the plainest reason to the
// costlier one, and the text returned is that of the first refusal met. The session is current
// again when the availability has been tested.
std::string RefusAjoutSeance(uint8_t genre, uint32_t ressource)
{
    const uint32_t seance = CoursCourant();
    const TCours* c = TableCoursCourante();
    if (c == nullptr || seance == 0)
        return TraduireCle("FicCrsCoEstdejaDansCours");
    // A course that is not a son stands for its own father, so the group test below applies to it
    // directly.
    const uint32_t pere = c->Parente == ParenteCours::Fils ? uint32_t(c->CoursPere) : seance;
    const S semaines = SemainesCoursCourant();
    // Looked for over all weeks, unlike the tests below, which keep to the weeks of the session: a
    // link in any week is enough to refuse.
    if (ChercherRelationDansSemaines(genre, ressource, seance, true, false, S::Toutes()))
        return TraduireCle(genre == GenreRessource::Classe ? "FicCrsCoClasseEstdejaDansCours" : "FicCrsCoEstdejaDansCours");
    if (RessourceViaGroupeSeulement(genre, ressource, pere, semaines))
        return TraduireCle("FicCrsCoManipulerViaGroupe");
    // The availability test is given no course number and works on the current one, which the
    // lookups above may have changed.
    ChercherCours(seance);
    const bool libre = RessourceDisponiblePourCours(genre, ressource, semaines, false);
    ChercherCours(seance);
    if (!libre) {
        std::string nom;
        NomRessource(genre, ressource, 3, nom, 0);
        return nom + " " + TraduireCle("FicCrsCoDisponiblePourCours");
    }
    return {};
}

bool AjouterLaRessourceNumeroDuGenreAuCoursCourant(uint8_t genre, uint32_t ressource)
{
    const uint32_t seance = CoursCourant();
    // A refusal leaves GEditionSc untouched, so the edition in progress keeps its genre and its
    // resource.
    if (const std::string refus = RefusAjoutSeance(genre, ressource); !refus.empty()) {
        InformerSc(refus);
        ChercherCours(seance);
        return false;
    }
    const S semaines = SemainesCoursCourant();
    GEditionSc.GenreEdite = genre;
    uint32_t r = ressource;
    // A component that the father holds through a group alone was refused above, so a promotion
    // here concerns one that the father also links to directly.
    if (const uint32_t groupe = GroupePromu(seance, genre, ressource, semaines); groupe != 0) {
        r = groupe;
        GEditionSc.GenreEdite = GenreRessource::Groupe;
    }
    // Marks the operation as an addition: the functions called below take this field as the
    // resource to remove.
    GEditionSc.RessourceEditee = 0;
    ChercherCours(seance);
    if (GEditionSc.GenreEdite == GenreRessource::Professeur || GEditionSc.GenreEdite == GenreRessource::Salle)
        ChangerProfesseurOuSalleSeance(r);
    else
        ChangerRessourceDeGroupeSeance(GEditionSc.GenreEdite, r);
    MarquerRessourcesChangees(r);
    ChercherCours(seance);
    return true;
}

// A removal is a replacement by 0. RessourceEditee stays set to the end, so that
// MarquerRessourcesChangees(0) still finds the resource taken out.
void SupprimerLaRessourceNumeroDuGenreDuCoursCourant(uint8_t genre, uint32_t ressource)
{
    TSansVerificateurDeBase sansVerificateur;
    GEditionSc.GenreEdite = genre;
    GEditionSc.RessourceEditee = ressource;
    if (genre == GenreRessource::Professeur || genre == GenreRessource::Salle)
        ChangerProfesseurOuSalleSeance(0);
    else
        ChangerRessourceDeGroupeSeance(genre, 0);
    MarquerRessourcesChangees(0);
}

// Replaces RessourceEditee by the resource given: 0 here removes, 0 there adds. It serves teachers
// and rooms, which have no components to carry along.
void ChangerProfesseurOuSalleSeance(uint32_t nouvelle)
{
    const uint32_t seance = CoursCourant();
    if (seance == 0)
        return;
    const uint8_t genre = GEditionSc.GenreEdite;
    const uint32_t ancienne = GEditionSc.RessourceEditee;
    const S semaines = SemainesCoursCourant();
    {
        TSansVerificateurDeBase sansVerificateur;
        // Declared after the verifier guard, hence destroyed before it: the session goes back to
        // its place while the verifier is still off. Swapping the two lines would place it with
        // the verifier on again.
        TSeanceDeplaceeSc deplacee(semaines);
        // The former place is passed from the saved copy, because the record itself has no place
        // at this moment.
        RemplacerRessourceDansCours(genre, ancienne, 1, true, semaines, deplacee.Avant().Place, nouvelle);
        ChercherCours(seance);
    }
    ChercherCours(seance);
    RecalculerApresChangementSc();
    if (genre == GenreRessource::Salle) {
        MarqueRepartitionIntacte(MarqueRepartition::Salles) = false;
        // The father's room precision of the teacher follows when all the teacher's sessions now agree.
        const bool ajoutee = nouvelle != 0;
        const uint32_t salle = ajoutee ? nouvelle : ancienne;
        // The test over the father's sons can move the current course, so the session is found
        // again before its room is carried to the precision. The chain stops at the first failure.
        // On a removal the old room is the one compared.
        if (salle != 0 && ChercherCours(seance) && FilsMemesSalles(salle, ajoutee) && ChercherCours(seance))
            SalleDuFilsVersPrecision(salle, ajoutee);
        ChercherCours(seance);
        ReevaluerSeancesVolatilesSousPatience();
    }
    ChercherCours(seance);
}

// Exchanges a class, a part or a group. A group brings its components in and takes them out with
// it; a class or a part first takes out the groups that contain it.
void ChangerRessourceDeGroupeSeance(uint8_t genre, uint32_t nouvelle)
{
    const uint32_t seance = CoursCourant();
    if (seance == 0)
        return;
    const uint32_t ancienne = GEditionSc.RessourceEditee;
    const S semaines = SemainesCoursCourant();
    {
        TSansVerificateurDeBase sansVerificateur;
        TSeanceDeplaceeSc deplacee(semaines);
        if (genre == GenreRessource::Groupe) {
            if (ancienne != 0)
                for (const auto& [g, r] : ComposantesDuGroupeParGenre(ancienne)) {
                    ChercherCours(seance);
                    // The groups containing the component go before its own link; in the reverse
                    // order a group would remain for a while with a component missing.
                    RetirerGroupesContenantRessource(g, r, semaines);
                    ChercherCours(seance);
                    RemplacerRessourceDansCours(g, r, 1, true, semaines, NONPLACE(), 0);
                    RecalculerApresChangementSc();
                }
            if (nouvelle != 0)
                for (const auto& [g, r] : ComposantesDuGroupeParGenre(nouvelle)) {
                    ChercherCours(seance);
                    // A component the session already holds directly is not added a second time.
                    if (!ChercherRelationDansSemaines(g, r, seance, true, false, semaines))
                        RemplacerRessourceDansCours(g, 0, 1, true, semaines, NONPLACE(), r);
                    RecalculerApresChangementSc();
                }
        } else if (ancienne != 0) {
            ChercherCours(seance);
            RetirerGroupesContenantRessource(genre, ancienne, semaines);
        }
        ChercherCours(seance);
        // The edited resource itself comes last, once its components or its containing groups are
        // settled. A 0 on either side makes this a plain addition or removal.
        RemplacerRessourceDansCours(genre, ancienne, 1, true, semaines, deplacee.Avant().Place, nouvelle);
        ChercherCours(seance);
    }
    ChercherCours(seance);
    RecalculerApresChangementSc();
    RecalerGEPSc();
    ChercherCours(seance);
    // Read after the change, with the session back in place; 0 when it has no teacher.
    const uint32_t professeur = PremierProfesseurCoursCourantSc(semaines);
    MarqueRepartitionIntacte(MarqueRepartition::Eleves) = false;
    if (const auto& reconstruire = CrochetsDesSeancesCoursComplexe().ReconstruirePrecisionsApresSeance) {
        // On a replacement the hook hears of the new resource; the old one is named on a removal
        // alone.
        const uint32_t r = nouvelle != 0 ? nouvelle : ancienne;
        ExecuterSousPatience(TraduireCle("WinReparTraitementEnCours"),
                             [&] { reconstruire(nouvelle != 0, r, genre, professeur); });
    }
    ChercherCours(seance);
    if (const auto& ajuster = CrochetsDesSeancesCoursComplexe().AjusterPrecisionsApresRemplacement) {
        const uint32_t r = nouvelle != 0 ? nouvelle : ancienne;
        if (r != 0)
            ExecuterSousPatience(TraduireCle("WinReparTraitementEnCours"), [&] { ajuster(genre, r, nouvelle != 0); });
    }
    ChercherCours(seance);
}

// Both numbers are marked under the single genre in GEditionSc, so a resource of another genre has
// to be marked before GenreEdite changes.
void MarquerRessourcesChangees(uint32_t nouvelle)
{
    if (GEditionSc.RessourceEditee != 0)
        MarquerRessourceAMettreAJour(GEditionSc.GenreEdite, GEditionSc.RessourceEditee);
    if (nouvelle != 0)
        MarquerRessourceAMettreAJour(GEditionSc.GenreEdite, nouvelle);
}

void ChangerMatiereSeance(uint32_t matiere, uint32_t modalite)
{
    const uint32_t seance = CoursCourant();
    if (seance == 0 || matiere == 0)
        return;
    const S semaines = SemainesCoursCourant();
    TCours* c = TableCoursCourante();
    // A copy, since the state and place must survive the unplacing and be given back at the end.
    const TCours avant = *c;
    PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), avant.EstExtrait != 0, avant.Periode, semaines);
    if (ChercherCours(seance)) {
        // The record is fetched again after the search, so the fields are written on the session
        // and not on whatever the placing left loaded.
        c = TableCoursCourante();
        c->Matiere = matiere;
        c->ModaliteDElection = uint8_t(modalite);
        XiModifier(c);
    }
    if (ChercherCours(seance))
        PlacerCoursCourantParCrochet(avant.Etat, avant.Place, avant.EstExtrait != 0, avant.Periode, semaines);
    MarqueRepartitionIntacte(MarqueRepartition::Matiere) = false;
    ChercherCours(seance);
}

// Once the session has its new subject, the father's relation follows if all its sons now share
// the same one; the session is found again between the steps because they may move the current
// course.
void AppliquerMatiereSeance(uint32_t matiere, uint32_t modalite)
{
    const uint32_t seance = CoursCourant();
    if (seance == 0 || matiere == 0)
        return;
    ChangerMatiereSeance(matiere, modalite);
    if (ChercherCours(seance) && FilsMemeMatiere() && ChercherCours(seance))
        MatiereDuFilsVersRelation();
    ChercherCours(seance);
    ReevaluerSeancesVolatilesSousPatience();
    ChercherCours(seance);
}

// Adds the candidate, or puts it in place of RessourceEditee, after asking the user. False means
// that nothing was changed: no candidate or session, a group without components, an answer other
// than yes, or a session that cannot be found.
bool AjouterOuRemplacerRessourceSeance(uint8_t genre, uint32_t candidat, uint32_t seance)
{
    if (candidat == 0 || seance == 0)
        return false;
    const uint32_t ancienne = GEditionSc.RessourceEditee;
    if (genre == GenreRessource::Groupe && NombreComposantesDuGroupe(candidat) == 0) {
        InformerSc(TraduireCle("FicCrsCoCeGroupeNaPasComposante"));
        return false;
    }
    const std::string question =
        TraduireCle("FicCrsCoVoulezvous") + " " +
        TraduireCle(ancienne == 0 ? "FicCrsCoAjouterRessourceSelectionnee" : "FicCrsCoremplacerRessourceSelection");
    if (AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, question, "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return false;
    if (!ChercherCours(seance))
        return false;
    const S semaines = SemainesCoursCourant();
    GEditionSc.GenreEdite = genre;
    uint32_t r = candidat;
    uint32_t groupe = GroupePromu(seance, genre, candidat, semaines);
    // A replaced component of that group leaves it incomplete.
    if (groupe != 0 && ancienne != 0 && EstComposanteDuGroupe(groupe, genre, ancienne))
        groupe = 0;
    if (groupe != 0) {
        // The replaced class or part leaves under its own genre; the group then comes as an addition.
        if (ancienne != 0 && ChercherCours(seance)) {
            ChangerRessourceDeGroupeSeance(genre, 0);
            MarquerRessourcesChangees(0);
            // Cleared because the genre becomes Groupe just below: left set, the number of the
            // removed class or part would be taken for that of a group to remove.
            GEditionSc.RessourceEditee = 0;
        }
        r = groupe;
        GEditionSc.GenreEdite = GenreRessource::Groupe;
    }
    ChercherCours(seance);
    if (GEditionSc.GenreEdite == GenreRessource::Professeur || GEditionSc.GenreEdite == GenreRessource::Salle)
        ChangerProfesseurOuSalleSeance(r);
    else
        ChangerRessourceDeGroupeSeance(GEditionSc.GenreEdite, r);
    MarquerRessourcesChangees(r);
    ChercherCours(seance);
    return true;
}

// An alternance of 0 is ignored. The inner block ends the verifier's pause before the father's
// relation is updated, which happens when all the sons share the same alternance.
void ChangerAlternanceSeance(uint32_t alternance)
{
    const uint32_t seance = CoursCourant();
    if (seance == 0 || alternance == 0)
        return;
    {
        TSansVerificateurDeBase sansVerificateur;
        AffecterAlternanceCoursCourant(alternance);
    }
    MarqueRepartitionIntacte(MarqueRepartition::Alternance) = false;
    if (ChercherCours(seance) && FilsMemeAlternance() && ChercherCours(seance))
        AlternanceDuFilsVersRelation();
    ChercherCours(seance);
    ReevaluerSeancesVolatilesSousPatience();
    ChercherCours(seance);
}

// Same course of steps as for the alternance: 0 is ignored, the session changes with the verifier
// off, and the father's relation follows if its sons agree.
void ChangerPonderationSeance(uint32_t ponderation)
{
    const uint32_t seance = CoursCourant();
    if (seance == 0 || ponderation == 0)
        return;
    {
        TSansVerificateurDeBase sansVerificateur;
        FixerPonderationCoursCourant(ponderation, SemainesCoursCourant());
    }
    MarqueRepartitionIntacte(MarqueRepartition::Ponderation) = false;
    if (ChercherCours(seance) && FilsMemePonderation() && ChercherCours(seance))
        PonderationDuFilsVersRelation();
    ChercherCours(seance);
    ReevaluerSeancesVolatilesSousPatience();
    ChercherCours(seance);
}

uint32_t DupliquerSeanceCourante(const S& semaines)
{
    const uint32_t seance = CoursCourant();
    bool fait = false;
    DupliquerCoursCourant(semaines, false, fait);
    // The duplication makes the copy current, which is how its number is known. A number equal to
    // the original means no copy was made. On success the copy stays current, so a caller who
    // needs the original must find it again.
    const uint32_t copie = CoursCourant();
    if (!fait || copie == seance)
        return 0;
    MarqueRepartitionIntacte(MarqueRepartition::Seances) = false;
    return copie;
}

void OublierPrecisionsSeanceVidee(uint32_t pere, uint32_t professeur, uint16_t options)
{
    // The father's precisions belong to the repartition; it rebuilds them from the emptied session.
    if (options & OptionVidage::Eleves)
        if (const auto& reconstruire = CrochetsDesSeancesCoursComplexe().ReconstruirePrecisionsApresSeance)
            reconstruire(false, 0, GenreRessource::Groupe, professeur);
    (void)pere;
}

// Takes out the pupils, the rooms or the subject according to the options; teachers have no option
// here and stay. The session is off its place during the removals and returns to it when the inner
// block ends.
void ViderSeanceCourante(uint16_t options)
{
    const uint32_t seance = CoursCourant();
    TCours* c = TableCoursCourante();
    if (seance == 0 || c == nullptr)
        return;
    TSansVerificateurDeBase sansVerificateur;
    const S semaines = SemainesCoursCourant();
    const uint32_t pere = c->CoursPere;
    // Read before anything is removed, for the rebuilding of the precisions further down.
    const uint32_t professeur = PremierProfesseurCoursCourantSc(semaines);
    {
        TSeanceDeplaceeSc deplacee(semaines);
        const uint32_t place = PlaceCoursCourant();
        TListesParGenre listes{};
        ListerRessourcesDuCoursCourantParGenre(false, false, false, listes, semaines);
        const auto retirer = [&](uint8_t genre) {
            // Works on a copy of the numbers listed before the first removal, so the removals
            // cannot shift what remains to be handled.
            const std::vector<uint32_t> ressources(listes[genre].Elements, listes[genre].Elements + listes[genre].Nombre);
            for (uint32_t r : ressources) {
                ChercherCours(seance);
                RemplacerRessourceDansCours(genre, r, 1, true, semaines, place, 0);
                MarquerRessourceAMettreAJour(genre, r);
            }
        };
        if (options & OptionVidage::Eleves)
            for (uint8_t g : {GenreRessource::Groupe, GenreRessource::Classe, GenreRessource::Partie})
                retirer(g);
        if (options & OptionVidage::Salles)
            retirer(GenreRessource::Salle);
        // Released after the last call to retirer, which still reads these lists.
        for (TListeCardinaux& l : listes)
            LibererListeCardinaux(l);
        // Starts zeroed, and a father's subject of 0 is not applied: the session then keeps its
        // own.
        TCours lu{};
        LireCours(pere, lu);
        if ((options & OptionVidage::Matiere) && lu.Matiere != 0 && ChercherCours(seance))
            FixerMatiereCoursCourant(lu.Matiere);
        OublierPrecisionsSeanceVidee(pere, professeur, options);
        // These marks are assigned both ways: emptying the rooms alone sets Salles to false and
        // Eleves and Matiere to true. The Seances mark is left as it was.
        MarqueRepartitionIntacte(MarqueRepartition::Eleves) = (options & OptionVidage::Eleves) == 0;
        MarqueRepartitionIntacte(MarqueRepartition::Salles) = (options & OptionVidage::Salles) == 0;
        MarqueRepartitionIntacte(MarqueRepartition::Matiere) = (options & OptionVidage::Matiere) == 0;
        MarqueRepartitionIntacte(MarqueRepartition::Alternance) = true;
        MarqueRepartitionIntacte(MarqueRepartition::Ponderation) = true;
        ChercherCours(seance);
        ReevaluerSeancesVolatilesSousPatience();
        ChercherCours(seance);
    }
    ChercherCours(seance);
    RecalculerApresChangementSc();
    RecalerGEPSc();
    ChercherCours(seance);
}

// The sort must come first, as unique drops equal neighbours only: 9, 4, 9 becomes 4, 9, 9 and
// then 4, 9.
std::vector<uint32_t> SeancesEnOrdreDEnregistrement(uint32_t pere)
{
    std::vector<uint32_t> fils = ListerCoursFils(pere);
    std::sort(fils.begin(), fils.end());
    fils.erase(std::unique(fils.begin(), fils.end()), fils.end());
    return fils;
}

void RetirerPartiesDePartitionDesSeances(uint32_t pere, uint32_t partition)
{
    // Keeps the two key bits; 0 means that the list is not sorted on the class column and no key
    // needs updating.
    const int32_t cles = ClesDeTriSurColonne(IndiceColonneCours("ColCoursClasse")) & 6;
    bool change = false;
    for (uint32_t partie : PartiesDePartition(partition))
        for (uint32_t fils : SeancesEnOrdreDEnregistrement(pere)) {
            if (!ChercherCours(fils))
                continue;
            const S semaines = SemainesCoursCourant();
            // Sons without a direct link to the part are passed over, so their groups are not
            // touched either.
            if (!ChercherRelationDansSemaines(GenreRessource::Partie, partie, fils, true, false, semaines))
                continue;
            TSansVerificateurDeBase sansVerificateur;
            ChercherCours(fils);
            // As elsewhere, the groups containing the part leave before the part itself.
            RetirerGroupesContenantRessource(GenreRessource::Partie, partie, semaines);
            ChercherCours(fils);
            RemplacerRessourceDansCours(GenreRessource::Partie, partie, 1, true, semaines, NONPLACE(), 0);
            change = true;
        }
    // The course list sorted on its class column (2 first key, 4 second): the sons carry their father's
    // keys, which the father gives them again.
    if (change && cles != 0 && ChercherCours(pere))
        MettreAJourClesDeTriCours(cles);
    MarqueRepartitionIntacte(MarqueRepartition::Eleves) = false;
    ReevaluerSeancesVolatilesSousPatience();
    // Whatever was removed, the father is the course looked up last, not the session that was
    // current on entry.
    ChercherCours(pere);
}

// Puts the shared state back to its starting point, marks intact and no edition, then supplies the
// hook through which the copy operations learn the state of the current session.
void InscrireSeancesCoursComplexe()
{
    VOK_UNITE_INSCRITE();
    FixerMarquesRepartition(true);
    GEditionSc = {};
    CrochetsDesOperationsCours().EtatSeanceCourante = [](TPositionCopie& position) {
        // The evaluation must come first: the state read on the next line is its result.
        EvaluerSeanceCourante();
        const TEtatSeance& e = EtatSeanceCourante();
        position.Etat = e.EtatSeance;
        // A place number equal to the number of places or above means no free place: with 50
        // places, 49 is kept and 50 becomes NONPLACE().
        position.Place = e.PremierePlaceLibre < PlacesParSemaineSc() ? e.PremierePlaceLibre : NONPLACE();
        position.Duree = e.LongueurPlaceLibre;
        // The reverse of the coding in SeanceALaLigne: side 0 is weeks A, 1 weeks B, anything else
        // both.
        position.Periode = e.CotePlaceLibre == 0   ? PeriodeCours::SemaineA
                           : e.CotePlaceLibre == 1 ? PeriodeCours::SemaineB
                                                   : PeriodeCours::SemaineAB;
        position.Marque = false;
    };
}
