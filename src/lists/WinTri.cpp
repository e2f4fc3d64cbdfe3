/*
 * Orders the rows of the subject, course, student and resource lists, either by computing sort
 * keys or by handing the chosen column to a registered sorter. One shared state holds the chosen
 * columns and the pending flags, and most of its columns are stored in the user preferences, one
 * byte each. Subjects and courses get integer keys written into their own records, while students
 * get text keys written into the rows of a contents table. Hooks then put selections back and
 * refresh the display where the kind and the caller call for it. The two columns of the last
 * course sort are kept apart from that state, so that a single course can be given new keys later
 * for the order the list is really in.
 */
#include "lists/WinTri.h"

#include "lists/WinColon.h"

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/LibellesCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Eleves.h"
#include "model/records/Familles.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/GenresFamilles.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/TablesSites.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

// The contents that TrierListeEleves sorts. While it is null, that sort only clears its pending
// flag. Nothing here allocates or frees it.
TContenuEleves* ContenuListeEleves = nullptr;

// Named, not anonymous: the batches of the build join the files of a folder.
namespace tri_listes {

using E = TEtatTriListes;

TEtatTriListes Etat;
// The columns the course keys are computed for, set by the last course sort.
uint8_t ColonneCours1 = 7;
uint8_t ColonneCours2 = 11;

// Each row gives a column of the state, its highest accepted value and the value used instead when
// the stored byte is higher. The order of the rows is the stored format itself, one byte a row,
// read and written by the same walk: inserting or moving a row shifts the meaning of preferences
// already saved. The columns of the poles are not in it and so are not stored.
const std::vector<TValeurTriStockee> Stockees{
    {&E::TriMatieres, 6, 3},          {&E::TriMatieresImpression, 6, 3},
    {&E::TriProfesseurs, 54, 2},      {&E::TriProfesseursImpression, 54, 2},
    {&E::TriGroupes, 10, 1},          {&E::TriGroupesImpression, 10, 1},
    {&E::TriClasses, 27, 1},          {&E::TriClassesImpression, 27, 1},
    {&E::TriSalles, 7, 1},            {&E::TriSallesImpression, 7, 1},
    {&E::TriCours1, 28, 7},           {&E::TriCours2, 28, 11},
    {&E::TriCoursImpression1, 28, 1}, {&E::TriCoursImpression2, 28, 11},
    {&E::TriMEFReserve, 6, 1},        {&E::TriMEF, 6, 1},
    {&E::TriMEFImpression, 6, 1},     {&E::TriEleves1, 20, 1},
    {&E::TriEleves2, 20, 2},          {&E::TriElevesImpression1, 20, 1},
    {&E::TriElevesImpression2, 20, 2}, {&E::TriElevesSimple, 20, 1},
    {&E::TriResponsables1, 15, 2},    {&E::TriResponsables2, 15, 3},
    {&E::TriResponsablesImpression1, 15, 2}, {&E::TriResponsablesImpression2, 15, 3},
};

// The key of a student value that is missing. It starts with the last letter so that such rows
// come after the dates, which start with a digit, and after ordinary names.
const std::string CleManquanteEleve = "zzzz";

// The position of a record in an index of a table of the current base; 0 when there is none.
uint32_t Rang(const cadre::Table& table, uint32_t numero, int32_t index)
{
    // A record's rank in an index turns a text order into an integer key: the third label of the
    // index gives 3, so sorting on the ranks sorts on the labels without comparing texts.
    void* h = cadre::Handle(table);
    return h != nullptr && numero != 0 ? XiPositionDeArticle(h, numero, index) : 0;
}

void Appeler(const std::function<void()>& f)
{
    if (f)
        f();
}

// Runs the work with or without the waiting message. Trier reads the result of the work as soon as
// this returns, so the work must be finished by then in both cases.
void Executer(bool attendre, const std::function<void()>& travail)
{
    if (attendre)
        ExecuterSousPatience(TraduireCle("WinTriEnCours"), travail);
    else
        travail();
}

// The key of a course on a course column, from the course list's row model.
int32_t CleCours(uint32_t cours, uint8_t colonne)
{
    // Without the hook every course gets the same key, 0, so the column no longer separates them.
    const auto& cle = CrochetsDuTriListes().CleCours;
    return cle ? cle(cours, colonne) : 0;
}

// Common path of the sorts handed to a hook: run the sorter, clear the pending flag, select again,
// then refresh. An unset sorter counts as a list without contents, as does one that answers false:
// the flag is cleared all the same, but selection and display are left alone and the result is
// false.
bool Trier(bool& enAttente, uint8_t genreAffichage, uint8_t genreRessource, bool attendre, bool actualiser,
           const std::function<bool()>& contenu)
{
    bool existe = false;
    Executer(attendre, [&] { existe = contenu && contenu(); });
    enAttente = false;
    if (!existe)
        return false;
    const auto& k = CrochetsDuTriListes();
    if (k.Reselectionner)
        k.Reselectionner(genreAffichage);
    // 255 refreshes whatever list is shown. Another genre refreshes only when the hook telling the
    // current list is set and answers that genre, so sorting a hidden list costs no redraw.
    if (actualiser && (genreRessource == 255 || (k.GenreListeCourant && k.GenreListeCourant() == genreRessource)))
        Appeler(k.ActualiserAffichages);
    return true;
}

// A kind sorted on one column: its screen and print columns, its pending flag, its sorter, the display genre
// whose list selects again and the resource genre whose list is refreshed.
struct TTriUneColonne {
    // The members are pointers into the state and the hooks, so the column, the flag and the
    // sorter are read when the sort runs, not when the description is built.
    uint8_t TEtatTriListes::*Ecran;
    uint8_t TEtatTriListes::*Impression;
    bool TEtatTriListes::*EnAttente;
    std::function<bool(uint8_t, uint8_t)> CrochetsTrisContenus::*Trieur;
    uint8_t GenreAffichage, GenreRessource;
};

void TrierSurUneColonne(const TTriUneColonne& tri, uint8_t liste, bool attendre, bool actualiser)
{
    // Recorded before the sorter runs, so that code reached from it can tell which list is being
    // sorted: 0 is the screen list, any other value the printed one.
    Etat.ListeATrier = liste;
    const uint8_t colonne = liste == 0 ? Etat.*tri.Ecran : Etat.*tri.Impression;
    const auto& trier = CrochetsDesTrisContenus().*tri.Trieur;
    Trier(Etat.*tri.EnAttente, tri.GenreAffichage, tri.GenreRessource, attendre, actualiser,
          [&] { return trier && trier(liste, colonne); });
}

std::string TexteDate(double date)
{
    // A date that is zero, negative or not finite counts as missing and must not reach DecodeDate.
    if (date <= 0 || !std::isfinite(date))
        return CleManquanteEleve;
    uint16_t a = 0, m = 0, j = 0;
    DecodeDate(date, a, m, j);
    // Year, month and day are padded with zeros so that text order is date order: 5 March 2024
    // gives "20240305", before "20241101". Three 16-bit numbers take at most 15 digits, which with
    // the final zero fill the 16 characters exactly.
    char texte[16];
    std::snprintf(texte, sizeof texte, "%04u%02u%02u", unsigned(a), unsigned(m), unsigned(j));
    return texte;
}

std::string Coupe40(std::string texte)
{
    // The length is counted in Windows-1252, one byte a character, so the cut cannot fall inside a
    // UTF-8 sequence: 41 "é" are 82 bytes in UTF-8 but 41 here, and come back as 40 "é". A text of
    // 40 characters or fewer is returned as it came, without the round trip.
    const std::string brut = Utf8VersWindows1252(texte);
    return brut.size() > 40 ? Windows1252VersUtf8(brut.substr(0, 40)) : texte;
}

} // namespace tri_listes

using namespace tri_listes;

TEtatTriListes& EtatTriListes() { return Etat; }
const std::vector<TValeurTriStockee>& ValeursTriStockees() { return Stockees; }

CrochetsTrisContenus& CrochetsDesTrisContenus()
{
    // Built on the first call, so units can register their sorters in any initialisation order.
    static CrochetsTrisContenus crochets;
    return crochets;
}

CrochetsTriListes& CrochetsDuTriListes()
{
    static CrochetsTriListes crochets;
    return crochets;
}

// The course columns are copied from the fresh state as well; otherwise keys would go on being
// computed for the columns chosen before the reset.
void ReinitialiserTris()
{
    Etat = TEtatTriListes{};
    ColonneCours1 = Etat.TriCours1;
    ColonneCours2 = Etat.TriCours2;
}

bool LireValeurTri(TBinaryFormatterWithSize& flux, uint8_t& valeur, uint8_t maximum, uint8_t defaut)
{
    // When no byte can be read the value keeps what it had. A byte above the maximum is replaced
    // by the default: for the subject column, 6 is kept and 9 becomes 3.
    uint8_t octet = 0;
    if (flux.LireBloc(&octet, 1) < 1)
        return false;
    valeur = octet > maximum ? defaut : octet;
    return true;
}

// A null stream is a success that changes nothing. Reading stops at the first missing byte; the
// values already read stay in the state, and the course columns are then left as they were.
bool LireTris(TBinaryFormatterWithSize* flux)
{
    if (flux == nullptr)
        return true;
    for (const TValeurTriStockee& v : Stockees)
        if (!LireValeurTri(*flux, Etat.*(v.Valeur), v.Maximum, v.Defaut))
            return false;
    ColonneCours1 = Etat.TriCours1;
    ColonneCours2 = Etat.TriCours2;
    return true;
}

// Writes the bytes in the order LireTris expects them. A null stream succeeds without writing, and
// the first failed write ends the walk.
bool EcrireTris(TBinaryFormatterWithSize* flux)
{
    if (flux == nullptr)
        return true;
    for (const TValeurTriStockee& v : Stockees) {
        const uint8_t octet = Etat.*(v.Valeur);
        if (flux->EcrireBloc(&octet, 1) != 1)
            return false;
    }
    return true;
}

void TrierListeProfesseurs(uint8_t liste, bool attendre, bool actualiser)
{
    // The last two numbers belong to different numberings: the first is the display genre whose
    // selection is restored, the second the resource genre compared with the current list before a
    // refresh. The other resource sorts follow the same pattern.
    TrierSurUneColonne({&E::TriProfesseurs, &E::TriProfesseursImpression, &E::TriProfesseursEnAttente,
                        &CrochetsTrisContenus::Professeurs, 2, 0},
                       liste, attendre, actualiser);
}

void TrierListeClasses(uint8_t liste, bool attendre, bool actualiser)
{
    TrierSurUneColonne({&E::TriClasses, &E::TriClassesImpression, &E::TriClassesEnAttente, &CrochetsTrisContenus::Classes,
                        3, 2},
                       liste, attendre, actualiser);
}

void TrierListeGroupes(uint8_t liste, bool attendre, bool actualiser)
{
    TrierSurUneColonne({&E::TriGroupes, &E::TriGroupesImpression, &E::TriGroupesEnAttente, &CrochetsTrisContenus::Groupes,
                        5, 1},
                       liste, attendre, actualiser);
}

void TrierListeSalles(uint8_t liste, bool attendre, bool actualiser)
{
    TrierSurUneColonne({&E::TriSalles, &E::TriSallesImpression, &E::TriSallesEnAttente, &CrochetsTrisContenus::Salles, 6, 4},
                       liste, attendre, actualiser);
}

void TrierListeResponsables(uint8_t liste, bool attendre, bool actualiser)
{
    // Only the screen list is sorted here; the refresh does not depend on the current genre.
    Etat.ListeATrier = liste;
    const auto& trier = CrochetsDesTrisContenus().Responsables;
    Trier(Etat.TriResponsablesEnAttente, 17, 255, attendre, actualiser,
          [&] { return trier && trier(0, Etat.TriResponsables1, Etat.TriResponsables2); });
}

// Does not go through Trier: the sorter's answer is not used, nothing is selected again or
// refreshed, and the flag is cleared even when no sorter is registered.
void TrierListePoles(uint8_t liste, bool attendre)
{
    Etat.ListeATrier = liste;
    const uint8_t colonne = liste == 0 ? Etat.TriPoles : Etat.TriPolesImpression;
    const auto& trier = CrochetsDesTrisContenus().Poles;
    Executer(attendre, [&] {
        if (trier)
            trier(liste, colonne);
    });
    Etat.TriPolesEnAttente = false;
}

// Computes the integer key of the current subject for TriMatieresCourant, which TrierListeMatieres
// must have set. Text columns answer a rank in an index, numeric ones the value itself. Without a
// current subject the key is 0.
int32_t CleDeTriMatiere()
{
    void* h = cadre::Handle(TableMatiere);
    if (h == nullptr || XiNumeroCourant(h) == 0)
        return 0;
    const uint32_t matiere = XiNumeroCourant(h);
    const TMatiere& m = *static_cast<const TMatiere*>(h);
    switch (Etat.TriMatieresCourant) {
    case 1: return static_cast<int32_t>(m.CouleurMatiere);
    case 2: return static_cast<int32_t>(Rang(TableMatiere, matiere, 4));
    case 3: return static_cast<int32_t>(Rang(TableMatiere, matiere, 3));
    // A subject without a discipline and one on the placeholder discipline share the missing key,
    // so both are grouped together instead of taking the placeholder's rank.
    case 4:
        if (m.Discipline == 0 || m.Discipline == cadre::SansLibelle(TableDiscipline))
            return CleTriManquante;
        return static_cast<int32_t>(Rang(TableDiscipline, m.Discipline, 3));
    case 5: return m.EffectifParGroupe;
    case 6: {
        uint32_t famille = 0;
        // The search for a family may move the subject table's cursor; the guard puts it back for
        // the caller, which is walking that table.
        XiPositionGuard garde(h);
        ParcourirFamillesDeGenre(GenreFamille::Matiere, [&] {
            const uint32_t f = FamilleCourante();
            if (ChercherRelationFamille(f, matiere))
                famille = f;
            return famille != 0;
        });
        return famille != 0 ? static_cast<int32_t>(Rang(TableFamille, famille, 3)) : CleTriManquante;
    }
    // An unknown column answers the key already stored, so sorting on it leaves the order
    // unchanged.
    default: return m.ValeurTriMatiere;
    }
}

void TrierMatieres()
{
    void* h = cadre::Handle(TableMatiere);
    if (h != nullptr) {
        XiPositionGuard garde(h);
        // The first of the label order is the placeholder subject, which no list shows: it keeps its key.
        if (XiPremier(h, 3))
            while (XiSuivant(h, 3)) {
                // The walk follows the label index while the field written belongs to the
                // extraction index, so changing a key does not move the subject within the walk.
                // The record is read again after its key is computed, so that the key goes into
                // this subject even if the computation disturbed the record buffer.
                const uint32_t matiere = XiNumeroCourant(h);
                const int32_t cle = CleDeTriMatiere();
                XiLireArticle(h, matiere);
                static_cast<TMatiere*>(h)->ValeurTriMatiere = cle;
                XiModifier(h);
            }
    }
    if (const auto& r = CrochetsDuTriListes().Reselectionner)
        r(1);
    Etat.TriMatieresEnAttente = false;
}

void TrierListeMatieres(uint8_t liste, bool attendre, bool actualiser)
{
    // The column is chosen here because TrierMatieres takes no argument and CleDeTriMatiere reads
    // it from the state. The pending flag is raised for the duration of the sort, and
    // TrierMatieres lowers it at its end.
    Etat.TriMatieresCourant = liste == 0 ? Etat.TriMatieres : Etat.TriMatieresImpression;
    Etat.TriMatieresEnAttente = true;
    Executer(attendre, TrierMatieres);
    if (actualiser)
        if (const auto& a = CrochetsDuTriListes().ActualiserListe)
            a(1);
}

// Ranks the current course by Periode and ChoixSemaine into a class from 1 to 6; 4 is also the
// answer without a current course.
int32_t ClasseFrequenceCours()
{
    const TCours* h = TableCoursCourante();
    if (h == nullptr || XiNumeroCourant(const_cast<TCours*>(h)) == 0)
        return 4;
    switch (h->Periode) {
    case 0: return h->ChoixSemaine == 1 ? 5 : 2;
    case 1: return h->ChoixSemaine == 2 ? 6 : 3;
    case 2: return 1;
    case 3:
        // The count is held at 0 or more before the unsigned conversion, since a negative one
        // would become huge and let every place pass as inside the week. With 50 places a week,
        // Place 49 gives 1, while Place 50 gives 5, 6 or 4 according to ChoixSemaine.
        if (h->Place >= static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParSemaine, 0)))
            return h->ChoixSemaine == 1 ? 5 : h->ChoixSemaine == 2 ? 6 : 4;
        return 1;
    default: return 4;
    }
}

int32_t CleDeTriCours(std::string_view colonne)
{
    TCours* h = TableCoursCourante();
    if (colonne.empty() || h == nullptr || XiNumeroCourant(h) == 0)
        return 0;
    return CleCours(XiNumeroCourant(h), IndiceColonneCours(colonne));
}

// Recomputes the keys of the current course: bit 2 of the flags is the primary key, bit 4 the
// secondary, and a key whose bit is missing keeps its value. A Fils is skipped because it takes
// its keys from its Pere, which keeps them next to each other in the list.
void MettreAJourClesDeTriCours(int32_t drapeaux)
{
    TCours* h = TableCoursCourante();
    if (h == nullptr || XiNumeroCourant(h) == 0 || h->Parente == ParenteCours::Fils)
        return;
    const uint32_t cours = XiNumeroCourant(h);
    int32_t v1 = h->ValeurTri1, v2 = h->ValeurTri2;
    // A key in reverse order sorts on its complement, which reverses every int32 without overflow.
    const auto cle = [&](uint8_t colonne, uint8_t bit) {
        const int32_t v = CleCours(cours, colonne);
        // Keys 3 and 8 become -4 and -9, so 8 now comes first.
        return (Etat.TriCoursInverse & bit) != 0 ? ~v : v;
    };
    if ((drapeaux & 2) != 0)
        v1 = cle(ColonneCours1, 2);
    if ((drapeaux & 4) != 0)
        v2 = cle(ColonneCours2, 4);
    h->ValeurTri1 = v1;
    h->ValeurTri2 = v2;
    XiModifier(h);
    if (h->Parente == ParenteCours::Pere && drapeaux != 0) {
        // The table has one record buffer, so h shows each Fils in turn during this walk; the keys
        // therefore come from the local copies. A Fils that already has both keys is not written
        // again.
        ParcourirCoursFilsDuCoursCourant([&] {
            if (h->ValeurTri1 != v1 || h->ValeurTri2 != v2) {
                h->ValeurTri1 = v1;
                h->ValeurTri2 = v2;
                XiModifier(h);
            }
            return 0;
        });
        // Back to the Pere, since TrierListeCours calls XiSuivant from the current record and
        // would otherwise go on from the last Fils.
        XiLireArticle(h, cours);
    }
}

int32_t ClesDeTriSurColonne(int32_t colonne)
{
    // The answer has the form of the flags of MettreAJourClesDeTriCours. With columns 7 and 11,
    // column 7 gives 2, column 11 gives 4 and any other gives 0; a column used for both keys gives
    // 6.
    return (ColonneCours1 == colonne ? 2 : 0) | (ColonneCours2 == colonne ? 4 : 0);
}

// The pending value is a set of key bits, not a simple flag: 2 recomputes the primary key, 4 the
// secondary, 6 both, and 0 returns at once without even a refresh. Without a course table it is
// cleared and nothing else happens.
void TrierListeCours(uint8_t& enAttente, uint8_t primaire, uint8_t secondaire, bool actualiser, bool garderSelection,
                     bool attendre)
{
    if (enAttente == 0)
        return;
    TCours* h = TableCoursCourante();
    const auto& k = CrochetsDuTriListes();
    if (h == nullptr) {
        enAttente = 0;
        return;
    }
    const uint32_t courant = XiNumeroCourant(h);
    if (garderSelection)
        Appeler(k.SauverSelectionCours);
    // The bits are copied first, and the columns set before the walk, because
    // MettreAJourClesDeTriCours reads the columns from the shared variables.
    const uint8_t drapeaux = enAttente;
    Etat.TriCoursEnAttente = drapeaux;
    ColonneCours1 = primaire;
    ColonneCours2 = secondaire;
    Executer(attendre, [&] {
        for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
            MettreAJourClesDeTriCours(drapeaux);
    });
    if (garderSelection)
        Appeler(k.RestaurerSelectionCours);
    // The walk leaves the cursor elsewhere, so the course that was current is made current again
    // before the display is refreshed.
    XiRevenir(h, courant);
    enAttente = 0;
    Etat.TriCoursEnAttente = 0;
    if (actualiser && k.ActualiserListe)
        k.ActualiserListe(7);
}

// Sorts the screen list again only when its column is one of those tested: with teachers on column
// 12 the list is sorted and the answer is true, on column 9 nothing is done and it is false. No
// refresh is made here; the answer tells the caller that the order may have changed.
bool TrierListesApresMiseAJour(uint8_t genrePlanning)
{
    const uint8_t p = Etat.TriProfesseurs, c = Etat.TriClasses;
    bool trie = false;
    if (genrePlanning == 0 && (p == 8 || (p >= 10 && p <= 14))) {
        TrierListeProfesseurs(0, false, false);
        trie = true;
    } else if (genrePlanning == 2 && (c == 14 || (c >= 16 && c <= 20))) {
        TrierListeClasses(0, false, false);
        trie = true;
    }
    return trie;
}

std::string CleDeTriEleve(std::string_view colonne)
{
    void* h = cadre::Handle(TableEleve);
    if (h == nullptr || XiNumeroCourant(h) == 0)
        return CleManquanteEleve;
    const uint32_t eleve = XiNumeroCourant(h);
    const TEleve& e = *static_cast<const TEleve*>(h);
    const uint8_t indice = IndiceColonneEleves(colonne);
    // An empty text either stays empty, and so sorts first, or becomes the missing key and sorts
    // last, as the column asks.
    const auto texte = [&](std::string t, bool videGarde) {
        if (t.empty())
            return videGarde ? std::string() : CleManquanteEleve;
        return Coupe40(std::move(t));
    };
    switch (indice) {
    case 1: return texte(cadre::LireTexte(&e, offsetof(TEleve, Nom), sizeof e.Nom), true);
    case 2: return texte(cadre::LireTexte(&e, offsetof(TEleve, Prenom), sizeof e.Prenom), false);
    case 3: return TexteDate(e.Date);
    case 7: return texte(cadre::LireTexte(&e, offsetof(TEleve, NumeroNational), sizeof e.NumeroNational), false);
    case 19: return TexteDate(e.DateSortieEtablissement);
    case 4: case 5: case 6: case 8: case 9: case 10: case 11: case 12: case 14: case 15: case 16: case 17:
    case 18: {
        const auto& t = CrochetsDuTriListes().TexteEleve;
        if (!t)
            return CleManquanteEleve;
        // The text is taken before the student is read again, as the hook may have moved the
        // table's cursor or changed its buffer.
        std::string valeur = t(indice);
        XiLireArticle(h, eleve);
        return texte(std::move(valeur), indice == 4 || indice == 17 || indice == 18);
    }
    default: return CleManquanteEleve;
    }
}

// Splits the students into two groups: those with at least one responsible convened get "aaaa" and
// come first, the others get the missing key.
std::string CleDeTriEleveRencontre()
{
    void* h = cadre::Handle(TableEleve);
    if (h == nullptr || XiNumeroCourant(h) == 0)
        return CleManquanteEleve;
    const uint32_t eleve = XiNumeroCourant(h);
    return Responsable1ConvoqueEleve(eleve) || Responsable2ConvoqueEleve(eleve) ? "aaaa" : CleManquanteEleve;
}

void TrierListeElevesDonnee(const TContenuEleves& contenu, uint8_t& enAttente, uint8_t primaire, uint8_t secondaire)
{
    if (enAttente == 0)
        return;
    const uint8_t drapeaux = enAttente;
    Etat.TriElevesEnAttente = drapeaux;
    void* h = cadre::Handle(TableEleve);
    if (h != nullptr && contenu.Table != nullptr && contenu.Eleve && contenu.FixerCle) {
        const std::string_view nom1 = NomColonneDIndice(GenreListeColonnes::Eleves, primaire);
        const std::string_view nom2 = NomColonneDIndice(GenreListeColonnes::Eleves, secondaire);
        // In context 8 the meeting key replaces the primary column, whatever was chosen; the
        // secondary column still orders the students inside each of the two groups.
        const bool rencontres = ContexteCourantColonnes() == 8;
        XiPositionGuard garde(h);
        XiPositionGuard gardeLignes(contenu.Table);
        for (bool encore = XiPremier(contenu.Table, 0); encore; encore = XiSuivant(contenu.Table, 0)) {
            // A row whose student cannot be read keeps its old keys. Reading the student is also
            // what makes it current for the key functions, which take no student number.
            if (!XiLireArticle(h, contenu.Eleve(contenu.Table)))
                continue;
            if ((drapeaux & 2) != 0)
                contenu.FixerCle(contenu.Table, rencontres ? CleDeTriEleveRencontre() : CleDeTriEleve(nom1), true);
            if ((drapeaux & 4) != 0)
                contenu.FixerCle(contenu.Table, CleDeTriEleve(nom2), false);
            // Both keys are set in the row before this single write.
            XiModifier(contenu.Table);
        }
    }
    // Reached even when the table or the contents are incomplete: the selection is restored and
    // the pending bits cleared, so the sort is not asked for again.
    if (const auto& r = CrochetsDuTriListes().Reselectionner)
        r(4);
    enAttente = 0;
    Etat.TriElevesEnAttente = 0;
}

void TrierListeEleves(uint8_t& enAttente, uint8_t primaire, uint8_t secondaire)
{
    if (ContenuListeEleves == nullptr) {
        enAttente = 0;
        return;
    }
    TrierListeElevesDonnee(*ContenuListeEleves, enAttente, primaire, secondaire);
}

// Puts the sorts into service: the state is reset first, then the preferences get their read,
// write and reset functions, the course operations the two key functions, and the merge a hook
// that runs the five screen sorts directly.
void InscrireTris()
{
    VOK_UNITE_INSCRITE();
    ReinitialiserTris();
    InscrireProprietairePreferences(ItemPreferences::TriListes,
                                    {[](TBinaryFormatterWithSize& flux) { return LireTris(&flux); },
                                     [](TBinaryFormatterWithSize& flux) { return EcrireTris(&flux); },
                                     [](bool) { ReinitialiserTris(); }});
    CrochetsOperationsCours& operations = CrochetsDesOperationsCours();
    operations.MettreAJourClesDeTriCours = MettreAJourClesDeTriCours;
    operations.ClesDeTriSurColonne = ClesDeTriSurColonne;
    // After a merge the resource and subject lists are marked for re-sorting, without a wait or a refresh.
    CrochetsDeLaFusion().TrierListes = [] {
        TrierListeProfesseurs(0, false, false);
        TrierListeClasses(0, false, false);
        TrierListeGroupes(0, false, false);
        TrierListeSalles(0, false, false);
        TrierListeMatieres(0, false, false);
    };
}
