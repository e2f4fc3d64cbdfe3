/*
 * Keeps one in-memory table of list rows and turns meeting records into those rows, then sorts
 * them, reads them back and applies edits typed in a cell. A fill recreates the table, makes each
 * candidate meeting the current one and passes it to the row test, which copies the meeting and
 * its looked-up names into the table's record buffer and adds it. Rows enter with zero sort keys,
 * so the sort has to run after a fill for index 1 to follow a column. The buffer and the current
 * meeting are shared state: callers load a meeting before the row test, and readers receive
 * copies. Edits go to the meeting records, not to the rows, and the entry functions then refresh
 * the displays.
 */
#include "meetings/LignesRencontres.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/WinRelationRencontreResponsable.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

using namespace cadre;

// The place of a name is its column number, so the order must follow the constants of
// ColonneRencontre: "ColNomEleve" stands at 6, the value of NomEleve. A name left out of the
// middle would shift those after it and still compile.
const std::array<std::string_view, ColonneRencontre::Nombre> NomsColonnesRencontres{
    "",
    "ColDebutRencontre",
    "ColDureeRencontre",
    "ColEtatRencontre",
    "ColNomProfesseur",
    "ColVoeuProfesseur",
    "ColNomEleve",
    "ColVoeuEleve",
    "ColResponsable",
    "ColMatiereRencontre",
    "ColSalleRencontre",
    "ColClasseEleve",
    "ColVoeuFacultatif",
    "ColVoeuSouhaite",
    "ColVoeuIndispensable",
    "ColVoeuPasRencontre",
    "ColPrioriteRencontre",
};

namespace lignes_rencontres {
namespace {

namespace C = ColonneRencontre;
using LR = TLigneRencontre;

// Returns the pointer by reference because creation and release assign it. Once a table exists,
// the same pointer is also the buffer of its current record: writing through it prepares a row,
// and reading through it gives the last row loaded.
TLigneRencontre*& TableLignes()
{
    static TLigneRencontre* table = nullptr;
    return table;
}

// The guardians of the meeting being added, read into a list kept from one row to the next.
std::vector<uint32_t>& ResponsablesLus()
{
    // Built once with room for eight, so adding rows seldom allocates. The content survives
    // between calls, which is why the user of the list clears it first.
    static std::vector<uint32_t> responsables = [] {
        std::vector<uint32_t> v;
        v.reserve(8);
        return v;
    }();
    return responsables;
}

// A short string of a record: where it stands and its width.
struct TChampTexte {
    uint16_t Membre;
    uint16_t Largeur;
};

// The short strings of record n of the table, a space between them, written into the row's field, cut to it;
// nothing allocated.
void CopierTexte(const cadre::Table& t, uint32_t numero, std::initializer_list<TChampTexte> champs, char* champ,
                 size_t largeurChamp)
{
    // Clearing first makes every early return leave a valid empty string, length byte 0, for a
    // missing table, number 0 or a record that cannot be read.
    std::memset(champ, 0, largeurChamp);
    void* h = Handle(t);
    if (h == nullptr || numero == 0)
        return;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, numero))
        return;
    // Appends at the current length and rewrites the length byte, which never exceeds the field
    // width minus one. For the 51-byte student field holding a 30-character name and a space, 51 -
    // 1 - 31 leaves 19 characters, so a first name of 25 is cut to 19.
    auto ajouter = [&](std::string_view texte) {
        const size_t longueur = uint8_t(champ[0]);
        const size_t k = std::min(texte.size(), largeurChamp - 1 - longueur);
        std::memcpy(champ + 1 + longueur, texte.data(), k);
        champ[0] = char(longueur + k);
    };
    // The separator goes before each string but the first, whether or not the strings are empty: a
    // name with an empty first name keeps a trailing space.
    bool premier = true;
    for (const TChampTexte& c : champs) {
        if (!premier)
            ajouter(" ");
        ajouter(OctetsTexte(h, c.Membre, c.Largeur));
        premier = false;
    }
}

// The room the session gives the teacher (0 without one); nothing allocated.
uint32_t SalleDeSession(uint32_t professeur, uint32_t session)
{
    void* h = Handle(TableRelationSessionRencontreProfSalle);
    if (h == nullptr)
        return 0;
    XiPositionGuard garde(h);
    // The existence test also leaves the relation found as the current record, which is why Salle
    // can be read from it straight after. The value is taken before the guard goes out of scope.
    return ExisteRelationProfesseurSession(professeur, session)
        ? AccesRelationSessionRencontreProfSalle::Courant()->Salle
        : 0;
}

// Rank of a record in index 3 of its table, used as an integer sort key so that no text is
// compared while sorting. A missing table or a number 0 gives 0, which puts rows without that
// resource ahead of those with a positive rank.
uint32_t Position(const cadre::Table& t, uint32_t numero)
{
    void* h = Handle(t);
    return h != nullptr && numero != 0 ? XiPositionDeArticle(h, numero, 3) : 0;
}

std::string Texte(const char* champ, size_t largeur) { return LireTexte(champ, 0, uint16_t(largeur)); }

// The space is added only with a civility, so a guardian without one does not get a leading blank.
std::string CiviliteEtNom(uint32_t responsable)
{
    const std::string civilite = LibelleCiviliteResponsable(responsable);
    const std::string nom = NomResponsable(responsable);
    return civilite.empty() ? nom : civilite + " " + nom;
}

// The rows of meetings `numeros` through the row test.
template <class Filtre> void AjouterRencontres(const std::vector<uint32_t>& numeros, Filtre filtre)
{
    // The filter takes no argument: it reads the current meeting, so each number must be found
    // first, and one that is not found is skipped. The numbers were gathered beforehand, so a
    // filter that moves the current record does not disturb the walk.
    for (uint32_t n : numeros)
        if (AccesRencontre::Chercher(n))
            filtre();
}

} // namespace
} // namespace lignes_rencontres

using namespace lignes_rencontres;

uint8_t ColonneRencontreDeNom(std::string_view nom)
{
    nom = nom.substr(0, 30);
    // Starts at 1 because entry 0 stands for no column.
    for (uint8_t c = 1; c < C::Nombre; ++c)
        if (NomsColonnesRencontres[c] == nom)
            return c;
    return C::Aucune;
}

TLigneRencontre* ContenuListeRencontres() { return TableLignes(); }

// Destroys the former table first, so a row pointer obtained earlier must not be kept across this
// call.
void CreerContenuListeRencontres()
{
    LibererContenuListeRencontres();
    TLigneRencontre*& t = TableLignes();
    // The table must exist before the keys are declared, since they are given as addresses inside
    // its record buffer.
    XiCreerTable(t, -1, sizeof(TLigneRencontre), 2);
    // Not unique, because many rows may share both keys, as they all do between a fill and the
    // first sort. The second index is unique, so a meeting can hold only one row.
    XiDefinirIndex(t, IndexLignesRencontres, 2, false);
    XiDefinirCle(t, IndexLignesRencontres, 1, &t->Cle1, 4, ComparerEntiers);
    XiDefinirCle(t, IndexLignesRencontres, 2, &t->Cle2, 4, ComparerEntiers);
    XiDefinirIndex(t, IndexRencontreDeLigne, 1, true);
    XiDefinirCle(t, IndexRencontreDeLigne, 1, &t->Rencontre, 4, ComparerCardinaux);
}

void LibererContenuListeRencontres()
{
    TLigneRencontre*& t = TableLignes();
    if (t != nullptr)
        XiDetruireTable(t);
    // Back to null, the state the other functions test for: the count becomes 0 and reads give an
    // empty row.
    t = nullptr;
}

uint32_t NombreLignesRencontres() { return TableLignes() != nullptr ? XiNombreArticles(TableLignes()) : 0; }

// Works on the current meeting, which the caller must have loaded, and on an existing table. It
// applies no class filter itself.
bool AjouterLigneRencontre(bool refusProfesseur, bool refusResponsables)
{
    TRencontre* r = AccesRencontre::Courant();
    TLigneRencontre* t = TableLignes();
    if (r == nullptr || t == nullptr || XiNumeroCourant(r) == 0)
        return false;
    const TEtatAffichagesRencontres& a = AffichagesRencontres();
    const bool retenue = r->EstIndispensable != 0;
    // The three cases are alternatives, so a refusal blocks only the first. A meeting with student
    // wish 3 and refusResponsables set fails the wishes case, yet still gets a row if the list
    // display is shown and it is to be held. With the list display off, it must also be extracted.
    const bool ligne = (a.Desiderata && !(refusResponsables && r->VoeuEleve == VoeuRencontre::PasDeRencontre) &&
                        (!refusProfesseur || r->VoeuProfesseur != VoeuRencontre::PasDeRencontre)) ||
        (a.Liste && retenue) || (!a.Liste && retenue && r->Extraite != 0);
    if (!ligne)
        return false;
    // The meeting is copied and its number read before the lookups below, so the row does not
    // depend on the shared meeting buffer staying in place while other tables are read.
    const TRencontre m = *r;
    const uint32_t rencontre = XiNumeroCourant(r);
    // Wipes what the previous row left in the buffer, including Reserve and both sort keys, which
    // are not set here.
    std::memset(static_cast<void*>(t), 0, sizeof *t);
    t->JourSession = JourSession(SessionRencontreCourante());
    t->Etat = m.Etat;
    t->Place = m.Place;
    t->Duree = m.Duree;
    CopierTexte(TableProfesseur, m.PointeurProfesseur, {{VOK_MEMBRE(TProfesseur, Nom), VOK_LARGEUR(TProfesseur, Nom)}},
                t->NomProfesseur, sizeof t->NomProfesseur);
    // The room belongs to the teacher for the meeting's session, not to the meeting, so it is
    // looked up and may be 0; the room name is then empty.
    const uint32_t salle = SalleDeSession(m.PointeurProfesseur, m.PointeurSessionRencontre);
    CopierTexte(TableSalle, salle, {{VOK_MEMBRE(TSalle, Nom), VOK_LARGEUR(TSalle, Nom)}}, t->NomSalle,
                sizeof t->NomSalle);
    // As the student's full name: the name, a space, the first names.
    CopierTexte(TableEleve, m.PointeurEleve,
                {{VOK_MEMBRE(TEleve, Nom), VOK_LARGEUR(TEleve, Nom)},
                 {VOK_MEMBRE(TEleve, Prenom), VOK_LARGEUR(TEleve, Prenom)}},
                t->NomEleve, sizeof t->NomEleve);
    t->Professeur = m.PointeurProfesseur;
    t->Salle = salle;
    t->Eleve = m.PointeurEleve;
    t->Classe = m.PointeurClasse;
    t->Rencontre = rencontre;
    t->Matiere = m.PointeurMatiere;
    std::vector<uint32_t>& responsables = ResponsablesLus();
    responsables.clear();
    AjouterResponsablesLies(rencontre, responsables);
    // A row holds two guardians at most: with three linked, the third is left out; with one,
    // Responsable2 is 0.
    t->Responsable1 = responsables.size() > 0 ? responsables[0] : 0;
    t->Responsable2 = responsables.size() > 1 ? responsables[1] : 0;
    t->VoeuEleve = m.VoeuEleve;
    t->VoeuProfesseur = m.VoeuProfesseur;
    t->Priorite = PrioriteVoeux(m.VoeuProfesseur, m.VoeuEleve);
    return XiAjouter(t);
}

// Filter 0 means every class. Otherwise a meeting of another class is dropped before the row test,
// even if a display would show it.
bool AjouterLigneRencontreClasse(bool refusProfesseur, bool refusResponsables)
{
    const TRencontre* r = AccesRencontre::Courant();
    const uint32_t filtre = ClasseFiltreRencontre();
    if (r == nullptr || (filtre != 0 && r->PointeurClasse != filtre))
        return false;
    return AjouterLigneRencontre(refusProfesseur, refusResponsables);
}

void RemplirContenuListeRencontres() { RemplirContenuListeRencontres(SelectionsAffichage()); }

void RemplirContenuListeRencontres(const TSelectionsAffichage& selections)
{
    // Done before the check on the meetings, so the old rows disappear even when there is nothing
    // to fill from.
    CreerContenuListeRencontres();
    TRencontre* r = AccesRencontre::Courant();
    if (r == nullptr)
        return;
    XiPositionGuard garde(r);
    const uint32_t session = SessionRencontreCourante();
    const auto classe = [] { AjouterLigneRencontreClasse(false, false); };
    switch (selections.Genre) {
    case GenreAffichageRencontres::Rencontres:
        // Both branches use the plain row test: the walk by class has already applied the filter,
        // and the other branch runs only when there is none.
        if (const uint32_t filtre = ClasseFiltreRencontre(); filtre != 0)
            PourChaqueRencontreDeClasseDansSession(filtre, session, [] {
                AjouterLigneRencontre(false, false);
                return false;
            });
        else
            AjouterRencontres(RencontresDeLaSession(session), [] { AjouterLigneRencontre(false, false); });
        break;
    case GenreAffichageRencontres::Professeurs:
        for (uint32_t professeur : selections.Professeurs)
            AjouterRencontres(RencontresDuProfesseurDansSession(session, professeur, false), classe);
        break;
    // Any other genre is taken as students, and the tab of the displays decides whether the
    // student's or a guardian's meetings are read. The class filter applies, as it does for
    // teachers.
    default:
        for (uint32_t eleve : selections.Eleves)
            AjouterRencontresRessource(eleve, AffichagesRencontres().Onglet, false, false);
        break;
    }
}

void AjouterRencontresProfesseur(uint32_t professeur, bool marque)
{
    TRencontre* r = AccesRencontre::Courant();
    if (r == nullptr || TableLignes() == nullptr)
        return;
    XiPositionGuard garde(r);
    // With the mark, the class filter is not applied but the guardians' refusals are; without it,
    // the reverse.
    AjouterRencontres(RencontresDuProfesseurDansSession(SessionRencontreCourante(), professeur, false), [&] {
        if (marque)
            AjouterLigneRencontre(false, true);
        else
            AjouterLigneRencontreClasse(false, false);
    });
}

void ChargerRencontresProfesseur(uint32_t professeur, bool sansFiltreClasse)
{
    TRencontre* r = AccesRencontre::Courant();
    if (r == nullptr || TableLignes() == nullptr)
        return;
    XiPositionGuard garde(r);
    // Unlike AjouterRencontresProfesseur, no refusal is passed in either branch; the flag changes
    // the class filter alone.
    AjouterRencontres(RencontresDuProfesseurDansSession(SessionRencontreCourante(), professeur, false), [&] {
        if (sansFiltreClasse)
            AjouterLigneRencontre(false, false);
        else
            AjouterLigneRencontreClasse(false, false);
    });
}

void AjouterRencontresRessource(uint32_t eleve, uint8_t genre, bool marque, bool sansFiltre)
{
    TRencontre* r = AccesRencontre::Courant();
    if (r == nullptr || TableLignes() == nullptr)
        return;
    XiPositionGuard garde(r);
    const uint32_t session = SessionRencontreCourante();
    if (genre == OngletResponsable::Eleve) {
        AjouterRencontres(RencontresEleveDansSession(session, eleve), [&] {
            if (sansFiltre)
                AjouterLigneRencontre(marque, false);
            else
                AjouterLigneRencontreClasse(marque, false);
        });
        return;
    }
    // Any genre other than the student's or the first guardian's falls to the second guardian. A
    // student without that guardian adds no rows.
    const uint32_t responsable =
        genre == OngletResponsable::Premier ? Responsable1Eleve(eleve) : Responsable2Eleve(eleve);
    if (responsable == 0)
        return;
    AjouterRencontres(RencontresDuResponsableDansSession(session, responsable, false), [&] {
        // A guardian may have meetings about several children. For a guardian of students 7 and 9,
        // a call for 7 skips the meetings about 9; the return leaves only this one test, not the
        // walk.
        if (AccesRencontre::Courant()->PointeurEleve != eleve)
            return;
        if (sansFiltre)
            AjouterLigneRencontre(marque, false);
        else
            AjouterLigneRencontreClasse(marque, false);
    });
}

void TrierContenuListeRencontres(std::string_view nom, uint8_t genre)
{
    TLigneRencontre* t = TableLignes();
    if (t == nullptr)
        return;
    const uint8_t colonne = ColonneRencontreDeNom(nom);
    XiPositionGuard garde(t);
    // Walks index 2, whose key, the meeting, does not change here. Index 1 is built on the two
    // keys being rewritten, so a walk along it could skip rows or meet them twice as they move.
    for (bool ok = XiPremier(t, IndexRencontreDeLigne); ok; ok = XiSuivant(t, IndexRencontreDeLigne)) {
        const uint8_t voeu = genre == GenreAffichageRencontres::Professeurs ? t->VoeuProfesseur : t->VoeuEleve;
        // Starting from the present key means that an unknown or empty column keeps the main
        // order; only the second key is then recomputed.
        int32_t cle = t->Cle1;
        switch (colonne) {
        case C::Debut:
            cle = t->Place;
            break;
        case C::Duree:
            cle = t->Duree;
            break;
        case C::Etat:
            cle = t->Etat;
            break;
        case C::NomProfesseur:
            cle = int32_t(Position(TableProfesseur, t->Professeur));
            break;
        case C::VoeuProfesseur:
            cle = t->VoeuProfesseur;
            break;
        case C::NomEleve:
            cle = int32_t(Position(TableEleve, t->Eleve));
            break;
        case C::VoeuEleve:
            cle = t->VoeuEleve;
            break;
        case C::Responsable:
            // The second guardian stands in when there is no first, so the row sorts by the name
            // its cell shows.
            cle = int32_t(Position(TableResponsable, t->Responsable1 != 0 ? t->Responsable1 : t->Responsable2));
            break;
        case C::Matiere:
            cle = int32_t(Position(TableMatiere, t->Matiere));
            break;
        case C::Salle:
            cle = int32_t(Position(TableSalle, t->Salle));
            break;
        case C::Classe:
            cle = int32_t(Position(TableClasse, t->Classe));
            break;
        case C::VoeuFacultatif:
        case C::VoeuSouhaite:
        case C::VoeuIndispensable:
        case C::VoeuPasRencontre: {
            // The four wish columns follow one another in the order of the wish values, so the
            // subtraction gives the wish sought. Rows with that wish get 0 and come first, the
            // others keep their order as wish + 1. For VoeuIndispensable, 14 - 12 = 2: wish 2
            // gives 0, and wishes 0, 1 and 3 give 1, 2 and 4.
            const uint8_t v = uint8_t(colonne - C::VoeuFacultatif);
            cle = voeu == v ? 0 : voeu + 1;
            break;
        }
        case C::Priorite:
            cle = t->Priorite;
            break;
        default:
            break;
        }
        t->Cle1 = cle;
        // Ties are broken by the student in the teacher and class columns, and by the teacher
        // elsewhere, the student column included.
        t->Cle2 = colonne == C::NomProfesseur || colonne == C::Classe
            ? int32_t(Position(TableEleve, t->Eleve))
            : int32_t(Position(TableProfesseur, t->Professeur));
        XiModifier(t);
    }
}

TLigneRencontre LigneRencontre(uint32_t ligne)
{
    TLigneRencontre copie{};
    TLigneRencontre* t = TableLignes();
    if (t == nullptr || ligne == 0)
        return copie;
    XiPositionGuard garde(t);
    // Two steps: the rank in index 1 gives a record number, then that record is loaded into the
    // buffer and copied. The copy stays valid after the table moves or is made again.
    if (const uint32_t n = XiArticleALaPosition(t, ligne, IndexLignesRencontres); n != 0 && XiLireArticle(t, n))
        copie = *t;
    return copie;
}

uint32_t RencontreDeLigne(uint32_t ligne) { return LigneRencontre(ligne).Rencontre; }

uint32_t LigneDeRencontre(uint32_t rencontre)
{
    TLigneRencontre* t = TableLignes();
    if (t == nullptr || rencontre == 0)
        return 0;
    XiPositionGuard garde(t);
    std::memset(static_cast<void*>(t), 0, sizeof *t);
    // The search takes its key from the record buffer, so the number is written there first, over
    // a cleared record.
    t->Rencontre = rencontre;
    XiChercher(t, IndexRencontreDeLigne);
    // The buffer is compared as well as the result, so a row of another meeting is not accepted as
    // a match.
    if (XiResultat <= 0 || t->Rencontre != rencontre)
        return 0;
    // The row was found through index 2, but its rank is asked in index 1, the order in which the
    // list shows it.
    return XiPositionCourante(t, IndexLignesRencontres);
}

// ---- Cells --------------------------------------------------------------------------------------------------

std::string TexteCelluleRencontre(uint8_t colonne, const TLigneRencontre& l)
{
    switch (colonne) {
    case C::Debut:
        return l.Place == PlaceRencontreAucune ? TraduireCle("WinAffRencontreNonPlacee")
                                               : TCustomTime::MinutesEnChaine(l.Place);
    case C::Duree:
        return std::to_string(l.Duree) + " mn";
    case C::Priorite:
        // Priorities are stored from 0 and shown from 1.
        return std::to_string(l.Priorite + 1);
    case C::NomEleve:
        return Texte(l.NomEleve, sizeof l.NomEleve);
    case C::NomProfesseur:
        // Asked from the teacher's record by number, not taken from the short name held in the
        // row.
        return NomCompletProfesseur(l.Professeur, 7);
    case C::Salle:
        return Texte(l.NomSalle, sizeof l.NomSalle);
    case C::Matiere:
        return LibelleMatiere(l.Matiere);
    case C::Classe:
        return NomClasse(l.Classe);
    case C::Responsable: {
        // Without a first guardian, the second is shown alone and without the joining word.
        if (l.Responsable1 == 0)
            return l.Responsable2 != 0 ? CiviliteEtNom(l.Responsable2) : std::string();
        std::string texte = CiviliteEtNom(l.Responsable1);
        if (l.Responsable2 != 0)
            texte += " " + TraduireCle("WinAffRencontreEt") + " " + CiviliteEtNom(l.Responsable2);
        return texte;
    }
    default:
        return std::string();
    }
}

std::string ImageEtatRencontre(uint8_t etat)
{
    // Indexed by the state code, so the order of the names matters and the bound must grow with
    // them. A code of 5 or more does not read the array.
    static constexpr const char* images[] = {"EtatEnEchec", "VerrouRouge", "VerrouVert", "EtatPlace", "EtatNonPlace"};
    return etat < 5 ? images[etat] : "";
}

std::string ImageVoeuRencontre(uint8_t voeu)
{
    static constexpr const char* images[] = {"RencontreFacultative", "RencontreSouhaitee", "RencontrePrioritaire",
                                             "CocheCroixRouge"};
    return voeu < 4 ? images[voeu] : "";
}

std::string ImageCelluleRencontre(uint8_t colonne, const TLigneRencontre& l)
{
    switch (colonne) {
    case C::Etat:
        return ImageEtatRencontre(l.Etat);
    case C::VoeuEleve:
        return ImageVoeuRencontre(l.VoeuEleve);
    case C::VoeuProfesseur:
        return ImageVoeuRencontre(l.VoeuProfesseur);
    default:
        return std::string();
    }
}

uint32_t CouleurTexteEtatRencontre(uint8_t etat, bool accessibilite)
{
    // The accessibility option changes only the shade for a failed meeting; the other two colours
    // ignore it.
    if (etat == EtatRencontre::Echec)
        return accessibilite ? 153u : 255u;
    return etat == EtatRencontre::NonPlacee ? 0xFF0000u : 0u;
}

// ---- In-place changes -----------------------------------------------------------------------------------------

std::string ModifierDureeLigneRencontre(uint32_t rencontre, int32_t duree)
{
    // Both limits are accepted values, and anything outside is refused before the meeting is
    // looked up.
    if (duree < DureeRencontreMinimale || duree > DureeRencontreMaximale)
        return "WinAffRencontreDureeHorsLimite";
    // Starts as a refusal and is cleared only by a successful change, so a meeting that cannot be
    // found also ends with this key.
    std::string refus = "WinAffRencontreDureeNonModifable";
    AccesRencontre::AvecNumero(rencontre, [&] {
        // The limit of the place counts only for a placed meeting, and the change is tried only
        // once it is met. If the place allows 15, a duration of 20 is refused without touching the
        // meeting, whereas an unplaced one goes straight to the change.
        if ((!EtatPlace(AccesRencontre::Courant()->Etat) || duree <= DureeMaximaleALaPlace(+1)) &&
            ModifierDureeRencontre(duree))
            refus.clear();
        return refus.empty();
    });
    return refus;
}

bool ModifierMatiereLigneRencontre(uint32_t rencontre, uint32_t matiere)
{
    return ModifierMatiereRencontreN(rencontre, matiere);
}

namespace lignes_rencontres {
namespace {
constexpr uint8_t GenreMessageInformation = 0, GenreMessageConfirmation = 1;

} // namespace
} // namespace lignes_rencontres

bool SaisirDureeRencontre(uint32_t rencontre, int32_t duree)
{
    // The refusal comes back as a translation key, so an empty string means success. After a
    // refusal the displays are not refreshed.
    const std::string refus = ModifierDureeLigneRencontre(rencontre, duree);
    if (!refus.empty()) {
        AfficherMessage(true, TraduireCle(refus), TraduireCle("WinAffRencontreModifImpossible"),
                        GenreMessageInformation, BoutonsMessage::OK, nullptr, 0, 0, 0, true);
        return false;
    }
    ActualiserAffichagesRencontres();
    return true;
}

bool SaisirMatiereRencontre(uint32_t rencontre, uint32_t matiere)
{
    // Stays false both when the answer is not Yes and when the change itself is refused; the
    // caller cannot tell the two apart.
    bool fait = false;
    if (AfficherMessage(PreferencesUtilisateur().AfficherConfirmations,
                        TraduireCle("WinAffRencontreConfirmerModifMatiere"), std::string(), GenreMessageConfirmation,
                        BoutonsMessage::Oui | BoutonsMessage::Non, nullptr, 0, 0, 0, true) == ResultatMessage::Oui)
        fait = ModifierMatiereLigneRencontre(rencontre, matiere);
    ActualiserAffichagesRencontres();
    return fait;
}

// ---- Lists of meetings ----------------------------------------------------------------------------------------

bool RencontresSelectionnees(TListeCardinaux& rencontres, const TSelectionRencontres& contexte)
{
    // Needed because the loop appends: without it, what the caller's list already held would
    // remain.
    ReinitialiserListeCardinaux(rencontres);
    for (uint32_t n : contexte.Rencontres())
        AjouterEnFinDeListe(n, rencontres);
    return rencontres.Nombre > 0;
}

std::vector<uint32_t> RencontresDesRessourcesSelectionnees(const TSelectionsAffichage& selections)
{
    std::vector<uint32_t> rencontres;
    const uint32_t session = SessionRencontreCourante();
    // Reads the meetings themselves, not the rows, so neither the class filter nor the row test
    // applies and the result may hold meetings the list does not show. The guardian tab has no
    // effect here either.
    if (selections.Genre == GenreAffichageRencontres::Professeurs)
        for (uint32_t p : selections.Professeurs)
            for (uint32_t n : RencontresDuProfesseurDansSession(session, p, false))
                rencontres.push_back(n);
    else
        for (uint32_t e : selections.Eleves)
            for (uint32_t n : RencontresEleveDansSession(session, e))
                rencontres.push_back(n);
    return rencontres;
}

std::vector<uint32_t> RencontresAffichees()
{
    std::vector<uint32_t> rencontres;
    TLigneRencontre* t = TableLignes();
    if (t == nullptr)
        return rencontres;
    XiPositionGuard garde(t);
    for (bool ok = XiPremier(t, IndexLignesRencontres); ok; ok = XiSuivant(t, IndexLignesRencontres))
        rencontres.push_back(+t->Rencontre);
    return rencontres;
}

uint32_t NombreRencontresAEffectuer(uint32_t session)
{
    uint32_t nombre = 0;
    // Counts over the session given, which need not be the current one, and whatever the displays
    // or filters show.
    for (uint32_t n : RencontresDeLaSession(session))
        nombre += LireRencontre(n).EstIndispensable != 0 ? 1 : 0;
    return nombre;
}

std::string TexteFantomeRencontres(const TSelectionRencontres& contexte)
{
    if (contexte.Rencontres().empty())
        return std::string();
    // Only the first meeting is described, however many are dragged. With two guardians the text
    // reads like "X - Mme Y - M. Z".
    const uint32_t rencontre = contexte.Rencontres().front();
    std::string texte = NomProfesseur(ProfesseurRencontre(rencontre));
    for (uint32_t g : ResponsablesDeRencontre(rencontre))
        texte += " - " + CiviliteEtNom(g);
    return texte;
}

void SelectionnerRencontresDansAffichages(const std::vector<uint32_t>& rencontres, TSelectionRencontres* contexte)
{
    void* table = Handle(TableRencontre);
    std::vector<std::pair<uint32_t, uint32_t>> ordre;
    // Numbers that no longer match a meeting are dropped. Each one kept is paired with its rank,
    // rank first, so the sort orders by it: meetings 5 and 12 at ranks 8 and 3 come out as 12,
    // then 5.
    for (uint32_t n : rencontres)
        if (table != nullptr && ExisteRencontre(n))
            ordre.emplace_back(XiPositionDeArticle(table, n, 1), n);
    std::sort(ordre.begin(), ordre.end());
    // Emptied only after the ordered list is complete, so numbers coming from this same context
    // have already been read.
    if (contexte != nullptr)
        contexte->Vider(SessionRencontreCourante());
    const TEtatAffichagesRencontres& a = AffichagesRencontres();
    const CrochetsAffichagesRencontres& c = CrochetsDesAffichagesRencontres();
    for (const auto& [position, n] : ordre) {
        (void)position;
        if (contexte != nullptr)
            contexte->AjouterRencontre(n);
        // The hooks may be unset and are tested before each call. The grid selection is fed only
        // when the grid or the planning is shown.
        if ((a.Grille || a.Planning) && c.AjouterALaSelectionGrille)
            c.AjouterALaSelectionGrille(n);
    }
    // Called once after the loop, when the whole selection is in place, and also when no meeting
    // was kept.
    if (c.RafraichirBlocFiche)
        c.RafraichirBlocFiche();
}

void SelectionnerRencontres(const std::vector<uint32_t>& rencontres, TSelectionRencontres* contexte)
{
    TRencontre* r = AccesRencontre::Courant();
    // Remembered by number, since the calls below may load other meetings into the shared buffer;
    // the last step finds it again.
    const uint32_t courante = r != nullptr ? XiNumeroCourant(r) : 0;
    // A private copy, so the work does not depend on a caller's list that the selection changes
    // might alter.
    const std::vector<uint32_t> copie = rencontres;
    SelectionnerRencontresDansAffichages(copie, contexte);
    // Without a context given, the teachers and students are taken from the shared selection,
    // which the call above did not change through this argument.
    const TSelectionRencontres& c = contexte != nullptr ? *contexte : SelectionRencontres();
    const uint8_t genre = SelectionsAffichage().Genre;
    // The resource that drives the list keeps its own selection. In the teachers genre only the
    // students follow, in the students genre only the teachers, and in the meetings genre both.
    if (genre != GenreAffichageRencontres::Professeurs)
        SelectionnerProfesseursDesRencontres(c);
    if (genre != GenreAffichageRencontres::Eleves)
        SelectionnerElevesDesRencontres(c);
    if (courante != 0)
        AccesRencontre::Chercher(courante);
}
