/*
 * Builds the rows of the group list and answers everything asked about them: one row per group
 * and, on request, one per class or part that composes it. A fill creates the row table, adds
 * group rows before component rows, computes the sort keys from the cells of the sorted column,
 * then finishes the display. Cells are read from the current records of the group, relation, class
 * and part tables, so code places those tables first and a guard puts them back. Entries and
 * commands change the current group, mark the base modified and refresh the lists, and a sort
 * touched by an in-place entry waits for TerminerEditionGroupes. Outside services such as the
 * selection come through hooks that may be empty.
 */
#include "lists/WinAffGroupe.h"

#include "lists/LignesListe.h"
#include "lists/SuppressionProfesseurs.h"
#include "lists/WinAffPartieDeClasse.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Format.h"
#include "framework/base/Traces.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Domaines.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/DonneesRessources.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinContrat.h"
#include "model/records/WinEtablissement.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <cstddef>
#include <cassert>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <set>

// The entries, the typed search and the end of editing work on this content; the second one is
// handed with it to the shared sort in TrierContenuGr. The other functions take the content as a
// parameter.
TContenuListeGroupes ContenuListeGroupes;
TContenuListeGroupes ContenuListeGroupesImpression;
// Read when options are normalised, so a change here leaves the rows already built as they are
// until the next fill.
bool AfficherComposantesGroupes = false;

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_groupes {

using namespace groupes;

// Doubles as the sort value of empty cells, which puts them after every real number, and as the
// bound that keeps computed values within 32 signed bits.
constexpr int32_t MaxGr = std::numeric_limits<int32_t>::max();
// The name indexes of the groups, classes and parts; the relations by group.
constexpr int32_t IndexNomGroupes = 3, IndexNomClassesGr = 3, IndexNomPartiesGr = 3, IndexRelationsGr = 3;
// These numbers serve both as resource genres in the calls on occupation, calendars or head counts
// and as the component genre stored in a relation, so a component's genre can be passed on
// directly.
constexpr uint8_t GenreGroupe = 1, GenreClasseGr = 2, GenrePartieGr = 3;
constexpr uint8_t GenreConfirmationGr = 1, GenreInformationGr = 3;
const std::string Blancs(6, ' ');

// Gives the table's record buffer, null when the table is not there. Reading another record
// rewrites the same memory, so a value needed after a further read has to be copied first, as
// AjouterLigneComposante does with its relation.
TGroupe* GroupeGr() { return cadre::Article<TGroupe>(TableGroupe); }
using LignesGr = TTableLignesGenre<LigneListeGroupes, offsetof(LigneListeGroupes, Code), IndexLignesGroupes::Code,
                                   IndexLignesGroupes::Affichage>;

// The sources, then the sort, the components, their toggle, the activity in the period and its filter.
constexpr TBitsOptionsListe BitsOptionsGr{
    {OptionsListeGroupes::Selection, OptionsListeGroupes::SecondeSelection, OptionsListeGroupes::Toutes,
     OptionsListeGroupes::Extraites},
    OptionsListeGroupes::TriCalcule, OptionsListeGroupes::Composantes, OptionsListeGroupes::SuivreDeploiement,
    OptionsListeGroupes::DansPeriode, OptionsListeGroupes::SansHorsPeriode};
TRelationGroupeComposante* RelationGr()
{
    return cadre::Article<TRelationGroupeComposante>(TableRelationGroupeComposante);
}
TClasse* ClasseGr() { return cadre::Article<TClasse>(TableClasse); }
TPartieDeClasse* PartieGr() { return cadre::Article<TPartieDeClasse>(TablePartieDeClasse); }

// Writes the text as a short string: the length in byte 0, then the Windows-1252 characters. The
// length has a single byte, hence the cut at 255. "3A" is stored as 2, '3', 'A'; an empty text
// writes only the length 0 and leaves the following bytes as they were.
void EcrireTexteTriGr(LigneListeGroupes& ligne, const std::string& utf8)
{
    std::string brut = Utf8VersWindows1252(utf8);
    if (brut.size() > 255)
        brut.resize(255);
    ligne.TexteTri[0] = static_cast<uint8_t>(brut.size());
    std::memcpy(ligne.TexteTri + 1, brut.data(), brut.size());
}

// Makes the empty row table with its three indexes: by code, by display order and for the typed
// search. The keys point into the table's own record, so they must be defined on the handle just
// created.
void CreerLignesGr(TContenuListeGroupes& c)
{
    auto* h = CreerTableLignes(c.Lignes, IndexLignesGroupes::Code,
                               offsetof(LigneListeGroupes, Code), IndexLignesGroupes::Affichage, 5);
    // The order of these five keys keeps components under their group. A component row copies the
    // first four from its group's row, so only the fifth separates them, and the group's own
    // OrdreComposante of 0 places it ahead of its components.
    XiDefinirCle(h, IndexLignesGroupes::Affichage, 1, &h->Marquee, 1, ComparerOctetInverse);
    XiDefinirCle(h, IndexLignesGroupes::Affichage, 2, &h->ValeurTri, 4, ComparerEntiers);
    XiDefinirCle(h, IndexLignesGroupes::Affichage, 3, h->TexteTri, sizeof h->TexteTri, ComparerChainesCourtes);
    XiDefinirCle(h, IndexLignesGroupes::Affichage, 4, &h->OrdreGroupe, 4, ComparerCardinaux);
    XiDefinirCle(h, IndexLignesGroupes::Affichage, 5, &h->OrdreComposante, 4, ComparerCardinaux);
    // The search uses the same text as the display order, so typing finds rows by what the sorted
    // column shows; the period mark then separates rows of equal text.
    XiDefinirIndex(h, IndexLignesGroupes::Recherche, 2, false);
    XiDefinirCle(h, IndexLignesGroupes::Recherche, 1, h->TexteTri, sizeof h->TexteTri, ComparerChainesCourtes);
    XiDefinirCle(h, IndexLignesGroupes::Recherche, 2, &h->DansPeriode, 1, ComparerOctetInverse);
}

bool ChercherLigneGr(LigneListeGroupes* h, uint32_t code) { return LignesGr::Chercher(h, code); }

// A row code holds the group number in its low 16 bits and the relation number in its high 16
// bits. Group 5 through relation 3 gives 3 * 65536 + 5 = 196613. A group row has relation 0, so a
// code up to 0xFFFF is a group and a larger one a component.
uint32_t GroupeDuCode(uint32_t code) { return code & 0xFFFF; }
uint32_t RelationDuCode(uint32_t code) { return code >> 16; }

// Fills the list with the codes selected in selection 1 or 2. It is emptied before the hook is
// looked up, so without a hook the caller gets an empty selection and not its previous content.
// The caller initialises and frees the list.
void SelectionGr(uint8_t liste, TListeCardinaux& selection)
{
    ReinitialiserListeCardinaux(selection);
    if (const auto& s = CrochetsDeLaListeGroupes().Selection)
        s(liste, selection);
}

// Requests a new sort only if the list is sorted on the column just changed. The sort itself waits
// for TerminerEditionGroupes, so the edited row does not jump away in the middle of a series of
// entries.
void TriEnAttenteSiGr(uint8_t colonne)
{
    if (EtatTriListes().TriGroupes == colonne)
        EtatTriListes().TriGroupesEnAttente = true;
}

int32_t BoiteGr(const std::string& texte, const std::string& titre, int32_t boutons, int32_t genre)
{
    return AfficherMessage(true, texte, titre, true, 0, boutons, genre);
}
void InformerGr(const std::string& texte, const std::string& titre = {})
{
    BoiteGr(texte, titre, BoutonsMessage::OK, GenreInformationGr);
}

// The period of the main window belongs to the calendar. A group without components has no calendar: it is
// in every period (else a group just made could not be named nor filled while a period is chosen).
bool DansPeriodeGr(const TContenuListeGroupes& c, uint32_t calendrier)
{
    // Without the DansPeriode option the answer is true for every row, so code that tests a row's
    // own DansPeriode mark need not look at the options again.
    return (c.Options & OptionsListeGroupes::DansPeriode) == 0 || calendrier == 0 ||
           PeriodeDansCalendrier(PeriodeChoisie(), calendrier);
}

// The current group is left out by the content's flags.
bool GroupeEcarte(const TContenuListeGroupes& c, uint32_t groupe)
{
    namespace O = OptionsListeGroupes;
    // The group table must already stand on `groupe`: the extracted mark and the name are taken
    // from the current record, while the number serves only the walk over the classes.
    const TGroupe* g = GroupeGr();
    if ((c.Options & O::Extraites) != 0 && g->EstExtrait == 0)
        return true;
    // The nameless placeholder group stays out of the full list. The other sources do not apply
    // this test.
    if ((c.Options & O::Toutes) != 0 && NomGroupeCourantVide())
        return true;
    // Keeps a group only if it has at least one class and all its classes belong to the current
    // establishment. With classes in establishments 1, 1 and 2 and establishment 1 current, the
    // third sets `autre` and the group is left out. `autre` is rewritten for each class, so the
    // result relies on the walk ending as soon as the callback returns true.
    if ((c.Options & O::EtablissementCourant) != 0) {
        const uint32_t etablissement = ::EtablissementCourant();
        bool aucune = true, autre = false;
        ParcourirClassesDuGroupe(groupe, [&] {
            aucune = false;
            autre = ClasseGr()->Etablissement != etablissement;
            return autre;
        });
        if (aucune || autre)
            return true;
    }
    return false;
}

// The group row of the current group.
void AjouterLigneGroupe(TContenuListeGroupes& c, uint32_t groupe)
{
    // Expects the group table placed on `groupe`. A group that is filtered out, or whose number
    // does not fit a code, gets no row, and its components are then left out as well because they
    // look for this row.
    LigneListeGroupes* h = c.Lignes;
    if (GroupeEcarte(c, groupe))
        return;
    const uint32_t code = CodeGroupe(groupe, 0);
    if (code == 0)
        return;
    LigneListeGroupes l{};
    l.Sorte = SorteLigneGroupe::Groupe;
    l.Code = code;
    // Set while a group is being created by name: the mark is the first display key and keeps the
    // new row apart from the sorted ones until TerminerEditionGroupes clears it.
    l.Marquee = c.MarquePendante;
    l.Calendrier = CalendrierRessource(GenreGroupe, groupe);
    // A group outside the chosen period still gets its row, with the mark at 0. Position lookups,
    // editing and the move to the next empty cell test the mark later.
    l.DansPeriode = DansPeriodeGr(c, l.Calendrier) ? 1 : 0;
    *h = l;
    // A second row of one code is refused by the unique index.
    XiAjouter(h);
}

// The component row of the current relation, under its group's row.
void AjouterLigneComposante(TContenuListeGroupes& c, uint32_t relation)
{
    LigneListeGroupes* h = c.Lignes;
    // Copied because the record buffer follows the table's cursor, and the calls below must keep
    // working with this relation whatever they read.
    const TRelationGroupeComposante r = *RelationGr();
    if (r.GenreComposante != GenreClasseGr && r.GenreComposante != GenrePartieGr)
        return;
    const uint32_t code = CodeGroupe(r.Groupe, relation);
    if (code == 0) {
        TracerDansLeFichierDuProgramme("Liste des groupes : composante n°" + std::to_string(relation) + " du groupe n°" +
                                       std::to_string(r.Groupe) + " hors des 16 bits d'un code, ligne omise");
        return;
    }
    // Finding the group's row does two things: it drops components whose group was filtered out,
    // and it leaves `h` on that row, from which the new row is copied. The component thus starts
    // with its group's mark.
    if (!ChercherLigneGr(h, CodeGroupe(r.Groupe, 0)))
        return;
    LigneListeGroupes l = *h;
    l.Code = code;
    if (r.GenreComposante == GenreClasseGr) {
        l.Sorte = SorteLigneGroupe::Classe;
        l.Classe = r.Composante;
        l.Partie = 0;
        TClasse* classe = ClasseGr();
        // The class is read only to count its parts, so the guard brings the class table back to
        // where the caller had it.
        XiPositionGuard gardeClasse(classe);
        l.NombreParties = classe != nullptr && XiLireArticle(classe, r.Composante) ? NombrePartiesDeClasseCourante() : 0;
    } else {
        l.Sorte = SorteLigneGroupe::Partie;
        l.Partie = r.Composante;
        l.Classe = ClasseDePartie(r.Composante);
        l.NombreParties = 0;
    }
    // A part has no calendar of its own here: class rows and part rows both take the class's
    // calendar, and the period mark is judged on it rather than on the group's.
    l.Calendrier = CalendrierRessource(GenreClasseGr, l.Classe);
    l.DansPeriode = DansPeriodeGr(c, l.Calendrier) ? 1 : 0;
    *h = l;
    XiAjouter(h);
}

// The label's leading digits as a number (0 without any).
int32_t ChiffresDeTete(const std::string& libelle)
{
    // Accumulates in 64 bits and caps at MaxGr after each digit, so a long run of digits cannot
    // overflow. "3A" gives 3, "12B" gives 12, and "A3" gives 0 because reading stops at the first
    // character that is not a digit.
    int64_t v = 0;
    for (char ch : libelle) {
        if (ch < '0' || ch > '9')
            break;
        v = std::min<int64_t>(v * 10 + (ch - '0'), MaxGr);
    }
    return static_cast<int32_t>(v);
}

// Turns a duration in days into whole seconds for sorting: 0.0625 day is 5400, an hour and a half.
// An infinite or undefined duration counts as 0, since rounding it to an integer has no defined
// result.
int32_t SecondesGr(double jours)
{
    if (!std::isfinite(jours))
        return 0;
    return static_cast<int32_t>(std::clamp<long long>(std::llround(jours * 86400.0), -MaxGr, MaxGr));
}

// The parameters end with `lecture` then `vide`, while the cell's fields come as `vide` then
// `lecture`. Both are booleans, so an exchange on either side would compile without a word; keep
// the two orders in mind when adding a call.
TCelluleGroupe CelluleGr(std::string texte, int32_t valeur, uint8_t alignement, bool lecture, bool vide)
{
    return TCelluleGroupe{std::move(texte), valeur, alignement, vide, lecture};
}

// Number-or-max: the empty values sort last.
TCelluleGroupe CelluleNombreOuMax(int32_t n, bool lecture)
{
    // 28 gives the text "28" and the value 28; 0 gives "-" and MaxGr. The cell of a 0 is also
    // marked empty, which lets ContinuerEditionGroupes stop on it.
    return CelluleGr(n == 0 ? std::string("-") : std::to_string(n), n == 0 ? MaxGr : n, 2, lecture, n == 0);
}

TCelluleGroupe CelluleTexteOuMax(std::string texte, bool lecture, bool marquerVide)
{
    // Emptiness is noted before the text is moved away. Filled cells share the value 0, so the
    // text key orders them, and empty ones get MaxGr and come last. `marquerVide` decides
    // separately whether an empty cell counts as one still to be filled.
    const bool vide = texte.empty();
    return CelluleGr(std::move(texte), vide ? MaxGr : 0, 0, lecture, vide && marquerVide);
}

TCelluleGroupe CelluleOccupation(uint8_t genre, uint32_t ressource)
{
    std::string texte;
    TypeDuree duree{};
    {
        // The guard covers the two duration calls, which may move the tables the caller's row
        // depends on, and ends before the cell is built. The text is what is shown; the seconds
        // are what is sorted, since texts of durations would not sort by length.
        GardePositionsGroupes garde;
        TexteDureeRessource(genre, ressource, texte);
        DureeRessource(genre, ressource, duree);
    }
    return CelluleGr(texte, SecondesGr(duree.Valeur), 2, true, false);
}

int32_t PublicationGr(uint8_t genre, uint32_t ressource)
{
    const auto& f = CrochetsDeLaListeGroupes().ValeurPublication;
    return f ? f(genre, ressource) : 0;
}

// Go through ColonnesGroupes to read this table: that function hands over the builder together
// with the vector.
std::vector<TColonneGroupe> GColonnesGr;

// The rows of the group columns, in the order of their stored names; the group list window declares them
// in that order but for the entered-or-not head count and the GEP group.
void ConstruireColonnesGr()
{
    using C = TColonneGroupe;
    using L = LigneListeGroupes;
    // Each entry gives the column's stored name, title and widths, then the cell function for
    // group rows, the one for component rows and the hint. The functions read the current records,
    // so the tables must be placed before they are called. After the first entry, which has no
    // functions, come ten columns; ValeurColonneGroupe accepts 1 to 10, so a new column means
    // raising that bound too.
    constexpr TLargeursColonne Commune = LargeursColonneCommunes;
    const auto sans = [](const L&) { return CelluleGr({}, 0, 0, true, false); };
#define Tige(t) VOK_TITRES_TIGE(t)
    GColonnesGr = {
        C{{"ColGroupeBidon", {}, LargeursColonneBidon}, nullptr, nullptr, {}},
        C{{"ColGroupeNom", Tige("NomGroupe"), LargeursColonne(75, 85, 85, 95, 105, 115, 125, 80), 92, true},
          [](const L&) {
              // While the GEP group list is shown the name becomes read-only. EditionGroupePermise
              // applies the same condition and the two must stay in step.
              const auto& gep = CrochetsDeLaListeGroupes().ListeGroupesGEPAffichee;
              return CelluleGr(NomGroupeCourant(), 0, 0, gep && gep(), false);
          },
          [](const L& l) {
              // Class names are indented by six blanks to stand under their group; a part's name
              // comes from the display function with the user's preference on part names.
              return CelluleGr(l.Sorte == SorteLigneGroupe::Partie
                                   ? NomPartieCouranteAffiche(AffichageNomsParties(), true, false)
                                   : Blancs + NomClasseCourante(),
                               0, 0, true, false);
          },
          {1, "FicListeGroupeHintNom"}},
        C{{"ColGroupeEff", Tige("Eff"), Commune},
          [](const L&) { return CelluleNombreOuMax(GroupeGr()->Effectif, false); },
          [](const L& l) {
              // The sort value stays 0 on component rows here and in the other columns of this
              // kind, because CalculerClesGr gives them their group's keys and does not read their
              // own cells.
              const int32_t n = l.Sorte == SorteLigneGroupe::Partie ? PartieGr()->Effectif : ClasseGr()->Effectif;
              return CelluleGr(n == 0 ? std::string("-") : std::to_string(n), 0, 2, true, false);
          },
          {}},
        C{{"ColGroupeEffSaisi", Tige("EffSaisi"), Commune, 42, true},
          [](const L&) { return CelluleNombreOuMax(GroupeGr()->Effectif, false); },
          [](const L&) { return CelluleGr({}, 0, 2, true, false); }, {2, "FicListeClasseHintEffectifSaisi"}},
        C{{"ColGroupeEffCalcule", Tige("EffCalcule"), Commune},
          [](const L& l) {
              const uint32_t n = EffectifCalculeDe(GenreGroupe, GroupeDuCode(l.Code));
              // A computed head count of 0 is shown as "0" but sorts last like the empty ones. The
              // count is unsigned, so it is capped before the conversion to a signed value.
              return CelluleGr(std::to_string(n), n == 0 ? MaxGr : static_cast<int32_t>(std::min<uint32_t>(n, MaxGr)),
                               2, true, false);
          },
          [](const L& l) {
              const bool partie = l.Sorte == SorteLigneGroupe::Partie;
              return CelluleGr(std::to_string(EffectifRessource(partie ? GenrePartieGr : GenreClasseGr,
                                                                partie ? l.Partie : l.Classe)),
                               0, 2, true, false);
          },
          {3, "FicListeClasseHintEffectifCalcule"}},
        C{{"ColGroupeNiv", Tige("Niv"), Commune, 42, true},
          [](const L&) {
              const std::string libelle = LibelleNiveau(GroupeGr()->Niveau);
              if (libelle.empty())
                  return CelluleGr({}, 0, 0, false, true);
              // The complement reverses the order of the leading numbers: ~6 is -7 and ~3 is -4,
              // so a level starting with 6 comes before one starting with 3. A label without
              // leading digits gives ~0, that is -1, and a group without level has 0, so they
              // follow in that order.
              return CelluleGr(libelle, ~ChiffresDeTete(libelle), 0, false, false);
          },
          [](const L& l) {
              return CelluleGr(l.Sorte == SorteLigneGroupe::Partie ? std::string() : LibelleNiveau(ClasseGr()->Niveau),
                               0, 0, true, false);
          },
          {4, "FicListeGroupeHintNiveau"}},
        C{{"ColGroupeOcc", Tige("Occ"), Commune},
          [](const L& l) { return CelluleOccupation(GenreGroupe, GroupeDuCode(l.Code)); },
          [](const L& l) {
              const bool partie = l.Sorte == SorteLigneGroupe::Partie;
              return CelluleOccupation(partie ? GenrePartieGr : GenreClasseGr, partie ? l.Partie : l.Classe);
          },
          {5, "FicListeGroupeHintOccupation"}},
        C{{"ColGroupeCalendrier", Tige("Calendrier"), Commune},
          [](const L& l) {
              const std::string libelle = l.Calendrier != 0 ? LibelleDuCalendrier(l.Calendrier) : std::string();
              return CelluleTexteOuMax(libelle, true, false);
          },
          [](const L& l) {
              return CelluleGr(l.Sorte == SorteLigneGroupe::Partie || l.Calendrier == 0
                                   ? std::string()
                                   : LibelleDuCalendrier(l.Calendrier),
                               0, 0, true, false);
          },
          {6, "FicListeGroupeHintCalendrier"}},
        C{{"ColGroupeNomGroupeGEP", Tige("NomGroupeGEP"), Commune},
          [](const L&) { return CelluleTexteOuMax(NomGroupeGEPGroupeCourant(), false, true); },
          [](const L& l) {
              if (l.Sorte != SorteLigneGroupe::Partie)
                  return CelluleTexteOuMax(NomDivisionGEPClasseCourante(), false, true);
              // A part without a division of its own shows an empty cell marked as such, where one
              // with a division gets the translated prefix before the division's name. A class row
              // shows its division's name alone.
              if (PartieGr()->DivisionGEP == 0)
                  return CelluleGr({}, MaxGr, 0, false, true);
              return CelluleGr(Blancs + TraduireCle("FicGepelevesDe") + NomDivisionGEPPartieCourante(), 0, 0, false,
                               false);
          },
          {}},
        C{{"ColGroupeContrat", Tige("NomContrat"), Commune, 42, true},
          [](const L& l) {
              const TGroupe& g = *GroupeGr();
              std::string texte;
              // A group that has components but still carries the contract without code shows an
              // error text in place of a label. The same contract on a group without components is
              // shown by its ordinary label.
              if (NombreComposantesDuGroupe(GroupeDuCode(l.Code)) > 0 && g.Contrat == ContratSansCode())
                  texte = TraduireCle("WinAffGroupeContratIncorrect");
              else if (g.Contrat != 0)
                  texte = LibelleContrat(g.Contrat);
              bool modifiable = false;
              {
                  // Working out whether the contract can be changed may move the group, relation,
                  // class or part table, hence the guard around this one call. The cell is
                  // read-only whenever the answer is no.
                  GardePositionsGroupes garde;
                  modifiable = ContratGroupeModifiable();
              }
              return CelluleTexteOuMax(texte, !modifiable, true);
          },
          sans, {7, "FicListeGroupeHintContrat"}},
        C{{"ColGroupePublicationImp", Tige("PublicationImp"), Commune},
          [](const L& l) { return CelluleGr({}, PublicationGr(GenreGroupe, GroupeDuCode(l.Code)), 1, false, false); },
          [](const L& l) {
              const bool partie = l.Sorte == SorteLigneGroupe::Partie;
              // The publication state travels in the value alone; the text stays empty. The same
              // holds for the group cell above.
              return CelluleGr({}, PublicationGr(partie ? GenrePartieGr : GenreClasseGr, partie ? l.Partie : l.Classe),
                               1, false, false);
          },
          {8, "FicListeRessourceHintPublicationImp"}},
    };
#undef Tige
}


// The cell of the current group, and of the current component (its class, and its part for a part row,
// current), from the column's row.
TCelluleGroupe CelluleDeGroupe(const LigneListeGroupes& l, uint8_t colonne)
{
    // An unknown column, or one without a function for this kind of row, gives a blank read-only
    // cell instead of an error.
    const TColonneGroupe* c = LigneDeColonne(ColonnesGroupes(), colonne);
    return c != nullptr && c->Groupe != nullptr ? c->Groupe(l) : CelluleGr({}, 0, 0, true, false);
}

TCelluleGroupe CelluleDeComposante(const LigneListeGroupes& l, uint8_t colonne)
{
    const TColonneGroupe* c = LigneDeColonne(ColonnesGroupes(), colonne);
    return c != nullptr && c->Composante != nullptr ? c->Composante(l) : CelluleGr({}, 0, 0, true, false);
}

// The keys of the group rows from their cells, then the component rows from their group's; every row is
// visited once, each seek a binary search.
void CalculerClesGr(TContenuListeGroupes& c)
{
    LigneListeGroupes* h = c.Lignes;
    // Without the TriCalcule option the keys keep the values they already have. This is also the
    // exit for a content not yet filled.
    if (h == nullptr || (c.Options & OptionsListeGroupes::TriCalcule) == 0 || GroupeGr() == nullptr)
        return;
    GardePositionsGroupes garde;
    const TModeleLignesGroupes& modele = ModeleLignesGroupes();
    RecrireLignes(h, 2, [&](int passe, LigneListeGroupes& ligne) {
        // The first pass treats the group rows and the second the component rows, because a
        // component copies keys that its group's row must already hold.
        if ((ligne.Sorte != SorteLigneGroupe::Groupe) != (passe == 1))
            return false;
        if (ligne.Sorte == SorteLigneGroupe::Groupe) {
            // A row just created keeps empty text and value keys, so its place does not depend on
            // the sorted column while it is marked. TerminerEditionGroupes removes the mark and
            // asks for a real sort.
            if (ligne.Marquee != 0) {
                EcrireTexteTriGr(ligne, {});
                ligne.ValeurTri = 0;
            } else if (TCelluleGroupe cellule; modele.CelluleDeLigne(ligne, c.Colonne, cellule)) {
                EcrireTexteTriGr(ligne, cellule.Texte);
                ligne.ValeurTri = cellule.Valeur;
            }
            // The rank in the name index settles ties: groups with the same head count, for
            // instance, follow one another by name, and their components cannot mix because the
            // rank differs from group to group.
            ligne.OrdreGroupe = XiPositionDeArticle(GroupeGr(), GroupeDuCode(ligne.Code), IndexNomGroupes);
            ligne.OrdreComposante = 0;
            return true;
        }
        // The search moves `h` to the group's row while `ligne` remains the component being
        // rewritten. A component whose group row is missing is left as it is.
        if (!ChercherLigneGr(h, CodeGroupe(GroupeDuCode(ligne.Code), 0)))
            return false;
        std::memcpy(ligne.TexteTri, h->TexteTri, sizeof ligne.TexteTri);
        ligne.ValeurTri = h->ValeurTri;
        ligne.OrdreGroupe = h->OrdreGroupe;
        ligne.Marquee = h->Marquee;
        // Classes come before parts: the shift applies to the part's rank only. A class of rank 12
        // gets 12, a part of rank 1 gets 65536, and the group's row keeps 0 above both.
        ligne.OrdreComposante = ligne.Sorte == SorteLigneGroupe::Classe
                                    ? XiPositionDeArticle(ClasseGr(), ligne.Classe, IndexNomClassesGr)
                                    : XiPositionDeArticle(PartieGr(), ligne.Partie, IndexNomPartiesGr) << 16;
        return true;
    });
}

bool TrierContenuGr(uint8_t liste, uint8_t colonne)
{
    return TrierContenuDuGenre(liste, ContenuListeGroupes, &ContenuListeGroupesImpression, colonne,
                               FixerColonneDeTriListeGroupes);
}

// ---- Deletion ---------------------------------------------------------------------------------------------


constexpr uint32_t UsagesSuppressionGr = UtilisationGroupe::SansNom | UtilisationGroupe::Cours;

// Composes the refusal from the union of the reasons met. One refused group is named, even if
// others remain. With 2 refused and 3 remaining the text receives 2 and 5, the refused and the
// total asked. When several are refused and none remains, no number is given. No refusal gives an
// empty text.
std::string TexteRefusGr(uint32_t refuses, uint32_t restants, uint32_t bits, const std::string& nom)
{
    if (refuses == 0)
        return {};
    std::vector<std::string> textes;
    if (bits & UtilisationGroupe::SansNom)
        textes.push_back(TraduireCle("WinAffGroupeRefGroupeParDefaut"));
    if (bits & UtilisationGroupe::Cours)
        textes.push_back(TraduireCle("WinAffGroupeRefGroupeParRelationCoursRessource"));
    if (refuses == 1)
        return Format(ListeComposee(ModelesReferencements("WinAffGroupeSuppressionImpossibleUnGroupe", "_S"), textes), {nom});
    if (restants > 0)
        return Format(ListeComposee(ModelesReferencements("WinAffGroupeSuppressionImpossiblePlusieursGroupes", "_DD"), textes),
                      {int32_t(refuses), int32_t(refuses + restants)});
    return ListeComposee(ModelesReferencements("WinAffGroupeSuppressionImpossibleTousLesGroupes", ""), textes);
}

} // namespace aff_groupes

using namespace aff_groupes;

const std::vector<TColonneGroupe>& ColonnesGroupes()
{
    return TableColonnesConstruite(GColonnesGr, ConstruireColonnesGr);
}

TCelluleGroupe TModeleLignesGroupes::Cellule(const LigneListeGroupes& ligne, uint8_t colonne) const
{
    // CelluleDeLigne leaves its output untouched when a record is missing, so the blank cell is
    // prepared beforehand.
    TCelluleGroupe cellule = CelluleGr({}, 0, 0, true, false);
    CelluleDeLigne(ligne, colonne, cellule);
    return cellule;
}

bool TModeleLignesGroupes::CelluleDeLigne(const LigneListeGroupes& ligne, uint8_t colonne, TCelluleGroupe& cellule) const
{
    TGroupe* g = GroupeGr();
    if (g == nullptr)
        return false;
    GardePositionsGroupes garde;
    // False means that a record behind the row is gone: the group, or for a component its
    // relation, class or part. CalculerClesGr relies on this to keep the old keys. An unknown
    // column is not such a failure; it gives a blank cell and true. The guard brings the four
    // tables back on every exit.
    if (!XiLireArticle(g, GroupeDuCode(ligne.Code)))
        return false;
    if (ligne.Sorte != SorteLigneGroupe::Groupe) {
        TRelationGroupeComposante* r = RelationGr();
        if (r == nullptr || !XiLireArticle(r, RelationDuCode(ligne.Code)) || !XiLireArticle(ClasseGr(), ligne.Classe) ||
            (ligne.Sorte == SorteLigneGroupe::Partie && (PartieGr() == nullptr || !XiLireArticle(PartieGr(), ligne.Partie))))
            return false;
    }
    if (Colonne(colonne) == nullptr || colonne == 0)
        cellule = CelluleGr({}, 0, 0, true, false);
    else
        cellule = ligne.Sorte == SorteLigneGroupe::Groupe ? CelluleDeGroupe(ligne, colonne) : CelluleDeComposante(ligne, colonne);
    return true;
}

const TModeleLignesGroupes& ModeleLignesGroupes() { return ModeleUniqueDuGenre<TModeleLignesGroupes>(); }

CrochetsListeGroupes& CrochetsDeLaListeGroupes()
{
    // Built on the first call, so hooks can be filled in whatever the order in which the units
    // register. Any of them may be empty, and the code here tests each one before calling it.
    static CrochetsListeGroupes crochets;
    return crochets;
}

// ---- Element codes ----------------------------------------------------------------------------------

uint32_t CodeGroupe(uint32_t groupe, uint32_t relation)
{
    if (groupe > MaxNumeroCodeGroupe || relation > MaxNumeroCodeGroupe) {
        // A code cut to 16 bits would name another element.
        assert(!"numéro d'enregistrement hors des 16 bits d'un code de groupe");
        // 0 is the failure value for callers when assertions are disabled. It cannot be confused
        // with a row, since no row has code 0.
        return 0;
    }
    return relation << 16 | groupe;
}

bool DecoderCodeGroupe(uint32_t code, uint32_t& groupe, uint8_t& genreListe, uint32_t& element, uint8_t& genreElement)
{
    // The outputs are cleared before any test, so a failed decoding leaves zeros and not the
    // caller's earlier values.
    groupe = element = 0;
    genreListe = genreElement = 0;
    if (code == 0)
        return false;
    // A group code is decoded without reading the group table: code 5 gives group 5 as both group
    // and element, whether or not that group still exists.
    if (code <= 0xFFFF) {
        groupe = element = code;
        genreListe = genreElement = GenreGroupe;
        return true;
    }
    TRelationGroupeComposante* r = RelationGr();
    if (r == nullptr)
        return false;
    XiPositionGuard garde(r);
    // The relation must still link the same group. A relation number that now belongs to another
    // group would otherwise pass for the selected component.
    if (!XiLireArticle(r, RelationDuCode(code)) || r->Groupe != GroupeDuCode(code))
        return false;
    groupe = r->Groupe;
    genreListe = GenreGroupe;
    element = r->Composante;
    genreElement = r->GenreComposante;
    return true;
}

bool CoderCodeGroupe(uint32_t groupe, uint8_t genreListe, uint32_t element, uint8_t genreElement, uint32_t& code)
{
    // The reverse of DecoderCodeGroupe. A group is accepted only as its own element; a class or
    // part is looked up among the group's relations, and the search leaves the relation table on
    // the match, whose number goes into the high half. The code stays 0 on failure.
    code = 0;
    if (genreListe != GenreGroupe)
        return false;
    if (genreElement == GenreGroupe) {
        if (element != groupe)
            return false;
        code = CodeGroupe(groupe, 0);
        return code != 0;
    }
    if (genreElement != GenreClasseGr && genreElement != GenrePartieGr)
        return false;
    TRelationGroupeComposante* r = RelationGr();
    if (r == nullptr)
        return false;
    XiPositionGuard garde(r);
    if (!ChercherRelationGroupeComposante(groupe, element, genreElement))
        return false;
    code = CodeGroupe(groupe, XiNumeroCourant(r));
    return code != 0;
}

// ---- Content ----------------------------------------------------------------------------------------

uint16_t NormaliserOptionsGroupes(uint16_t options)
{
    return NormaliserOptionsListe(options, BitsOptionsGr, AfficherComposantesGroupes);
}

void LibererContenuListeGroupes(TContenuListeGroupes& contenu) { LibererLignes(contenu.Lignes); }

// Rebuilds the whole content: options settled, old rows freed, table created, rows added, keys
// computed, display finished. Without a group table the content ends up with an empty row table,
// not a null one. The four record tables are back in place before the keys are computed.
void RemplirContenuListeGroupes(TContenuListeGroupes& contenu, uint8_t colonne, uint16_t options)
{
    using namespace OptionsListeGroupes;
    contenu.MarquePendante = 0;
    contenu.Options = NormaliserOptionsGroupes(options);
    LibererContenuListeGroupes(contenu);
    CreerLignesGr(contenu);
    TGroupe* g = GroupeGr();
    if (g != nullptr) {
        GardePositionsGroupes garde;
        const uint16_t source = contenu.Options & (Selection | SecondeSelection);
        if (source != 0) {
            TListeCardinaux liste{};
            InitialiserListeCardinaux(liste);
            // A selection holds row codes, not group numbers. The group's row is added before the
            // component's because AjouterLigneComposante needs it, and a group met several times
            // keeps a single row thanks to the unique code. Codes whose group or relation has
            // disappeared are passed over.
            SelectionGr(source == Selection ? 1 : 2, liste);
            TRelationGroupeComposante* r = RelationGr();
            for (uint32_t i = 0; i < liste.Nombre; ++i) {
                const uint32_t code = liste.Elements[i];
                const uint32_t groupe = GroupeDuCode(code);
                if (!XiLireArticle(g, groupe))
                    continue;
                AjouterLigneGroupe(contenu, groupe);
                if (code > 0xFFFF && r != nullptr && XiLireArticle(r, RelationDuCode(code)) && r->Groupe == groupe)
                    AjouterLigneComposante(contenu, RelationDuCode(code));
            }
            LibererListeCardinaux(liste);
        } else
            for (uint32_t n : cadre::NumerosDansIndex(TableGroupe, IndexNomGroupes))
                if (XiLireArticle(g, n))
                    AjouterLigneGroupe(contenu, n);
        // Goes over the relations whatever the source. Those of groups without a row are dropped
        // by AjouterLigneComposante, and those already added from the selection are refused by the
        // unique code.
        if ((contenu.Options & Composantes) != 0)
            if (TRelationGroupeComposante* r = RelationGr())
                for (uint32_t n : cadre::NumerosDansIndex(TableRelationGroupeComposante, IndexRelationsGr))
                    if (XiLireArticle(r, n))
                        AjouterLigneComposante(contenu, n);
    }
    // Set before the keys are computed, since they are read from this column.
    contenu.Colonne = colonne;
    CalculerClesGr(contenu);
    FinirRemplissageListe(contenu, options, BitsOptionsGr, IndexLignesGroupes::Affichage, &LigneListeGroupes::DansPeriode,
                          [&] { return LigneDansSelectionGroupes(contenu); });
}

void CopierContenuListeGroupes(const TContenuListeGroupes& source, TContenuListeGroupes& cible)
{
    CopierContenuEtLignes(source, cible);
}

void FixerColonneDeTriListeGroupes(TContenuListeGroupes& contenu, uint8_t colonne)
{
    // The column is recorded even for an empty list; the keys are recomputed only when there are
    // rows to carry them.
    contenu.Colonne = colonne;
    if (LignesGr::Nombre(contenu.Lignes) > 0)
        CalculerClesGr(contenu);
}

void PurgerContenuListeGroupes(TContenuListeGroupes& contenu)
{
    LigneListeGroupes* h = contenu.Lignes;
    if (h == nullptr)
        return;
    GardePositionsGroupes garde;
    // Group rows first, so that a component sees whether its group row went.
    EpurerLignes(h, 0, 2, [h](int passe) {
        // Copied first, because the last test below moves the table to the group's row. The
        // callback returns true to keep a row, so rows that belong to the other pass are answered
        // true at once.
        const LigneListeGroupes l = *h;
        if ((l.Sorte != SorteLigneGroupe::Groupe) != (passe == 1))
            return true;
        if (!GroupeExiste(GroupeDuCode(l.Code)))
            return false;
        if (l.Sorte == SorteLigneGroupe::Groupe)
            return true;
        // A component stays only if its relation still exists and still names this group, its
        // class or part exists, and its group's row survived the first pass.
        TRelationGroupeComposante* r = RelationGr();
        return r != nullptr && XiLireArticle(r, RelationDuCode(l.Code)) && r->Groupe == GroupeDuCode(l.Code) &&
               (l.Sorte == SorteLigneGroupe::Classe ? ClasseExiste(l.Classe) : PartieDeClasseExiste(l.Partie)) &&
               ChercherLigneGr(h, CodeGroupe(GroupeDuCode(l.Code), 0));
    });
}

bool LigneDansSelectionGroupes(const TContenuListeGroupes& contenu)
{
    // Answers for the current row. When the content does not come from a selection the list number
    // is 0 and the answer is false.
    LigneListeGroupes* h = contenu.Lignes;
    const uint8_t liste = ListeDeSelection(contenu.Options, BitsOptionsGr);
    return h != nullptr && liste != 0 && XiNumeroCourant(h) != 0 && CodeDansSelection(h->Code, liste, SelectionGr);
}

// Holds the positions of the four record tables for the length of a scope. The row table is not
// among them: code that moves it adds its own XiPositionGuard, as ValeurCelluleGroupe does.
GardePositionsGroupes::GardePositionsGroupes()
    : TGardeArticlesCourants({&TableGroupe, &TableRelationGroupeComposante, &TableClasse, &TablePartieDeClasse})
{
}

// Moves the record tables to what the current row stands for and deliberately leaves them there,
// since the cell functions read them next. On false some tables may already have moved; callers
// that must not disturb them hold a guard.
bool PositionnerSurLigneGroupe(TContenuListeGroupes& contenu)
{
    LigneListeGroupes* h = contenu.Lignes;
    if (h == nullptr || XiNumeroCourant(h) == 0 || GroupeGr() == nullptr)
        return false;
    if (h->Sorte == SorteLigneGroupe::Groupe)
        return XiLireArticle(GroupeGr(), GroupeDuCode(h->Code));
    TRelationGroupeComposante* r = RelationGr();
    if (r == nullptr || !XiLireArticle(r, RelationDuCode(h->Code)) || !XiLireArticle(GroupeGr(), GroupeDuCode(h->Code)))
        return false;
    if (!XiLireArticle(ClasseGr(), h->Classe))
        return false;
    return h->Sorte == SorteLigneGroupe::Classe || (PartieGr() != nullptr && XiLireArticle(PartieGr(), h->Partie));
}

bool AccederLigneDuCodeGroupes(TContenuListeGroupes& contenu, uint32_t code)
{
    LigneListeGroupes* h = contenu.Lignes;
    if (h == nullptr)
        return false;
    // If the code is not found the former row is made current again, and the record tables are
    // placed on whichever row is current in the end. The result tells only whether the code was
    // found, not whether its records could be read.
    const uint32_t ancienne = XiNumeroCourant(h);
    const bool trouvee = code != 0 && LignesGr::Chercher(h, code);
    if (!trouvee)
        XiRevenir(h, ancienne);
    if (XiNumeroCourant(h) != 0)
        PositionnerSurLigneGroupe(contenu);
    return trouvee;
}

// Must be matched by one call of DepilerPositionsGroupes with the same row table still in the
// content. Null handles are skipped in both, so a table opened or closed, or a refill, between the
// two calls would unbalance the stacks.
void EmpilerPositionsGroupes(const TContenuListeGroupes& contenu)
{
    for (void* h : {cadre::Handle(TableGroupe), cadre::Handle(TableRelationGroupeComposante), cadre::Handle(TableClasse),
                    cadre::Handle(TablePartieDeClasse)})
        if (h != nullptr)
            XiEmpiler(h);
    if (contenu.Lignes != nullptr)
        XiEmpiler(contenu.Lignes);
}

void DepilerPositionsGroupes(const TContenuListeGroupes& contenu)
{
    if (contenu.Lignes != nullptr)
        XiDepiler(contenu.Lignes);
    for (void* h : {cadre::Handle(TablePartieDeClasse), cadre::Handle(TableClasse),
                    cadre::Handle(TableRelationGroupeComposante), cadre::Handle(TableGroupe)})
        if (h != nullptr)
            XiDepiler(h);
}

// Positions start at 1 and 0 is refused. False can also mean that the row was reached but one of
// its records is gone, in which case the row table has moved all the same.
bool AllerALigneGroupe(TContenuListeGroupes& contenu, uint32_t ligne)
{
    return contenu.Lignes != nullptr && ligne != 0 &&
           XiAllerALaPosition(contenu.Lignes, IndexLignesGroupes::Affichage, ligne) &&
           PositionnerSurLigneGroupe(contenu);
}

uint32_t NombreLignesGroupes(const TContenuListeGroupes& contenu) { return LignesGr::Nombre(contenu.Lignes); }

bool LigneGroupeALaPosition(const TContenuListeGroupes& contenu, uint32_t ligne, LigneListeGroupes& copie)
{
    return CopierLigneALaPosition(contenu.Lignes, ligne, IndexLignesGroupes::Affichage, copie);
}

uint32_t CodeALaLigneGroupes(const TContenuListeGroupes& contenu, uint32_t ligne)
{
    return LignesGr::CodeALaPosition(contenu.Lignes, ligne);
}

// Gives the display position of a code, 0 when it has no row or, with `dansPeriode`, when its row
// is outside the period. The current row is preserved, so it can be asked in the middle of other
// work.
uint32_t PositionDuCodeGroupes(const TContenuListeGroupes& contenu, uint32_t code, bool dansPeriode)
{
    LigneListeGroupes* h = contenu.Lignes;
    if (h == nullptr || code == 0)
        return 0;
    XiPositionGuard garde(h);
    if (!ChercherLigneGr(h, code) || (dansPeriode && h->DansPeriode == 0))
        return 0;
    return XiPositionCourante(h, IndexLignesGroupes::Affichage);
}

uint32_t NombreLignesDeGroupes(const TContenuListeGroupes& contenu)
{
    return static_cast<uint32_t>(CodesDesLignesDeGroupes(contenu).size());
}

uint32_t NombreGroupesListables()
{
    const uint32_t n = GroupeGr() != nullptr ? NombreDeGroupes() : 0;
    // One group is taken off for the nameless placeholder: 12 records give 11. The test for 0
    // matters because the count is unsigned and would wrap round.
    return n > 0 ? n - 1 : 0;
}

std::vector<uint32_t> CodesDesLignesDeGroupes(const TContenuListeGroupes& contenu)
{
    return ValeursDesLignes(
        contenu.Lignes, [](const LigneListeGroupes& l) { return l.Sorte == SorteLigneGroupe::Groupe; },
        [](const LigneListeGroupes& l) { return uint32_t{l.Code}; });
}

// With `repositionner` the tables are placed on the row for this one cell and then put back.
// Without it the caller must have called PositionnerSurLigneGroupe itself, which spares the reads
// when several cells of one row are wanted; otherwise the cell would show another record's data.
TCelluleGroupe ValeurColonneGroupe(TContenuListeGroupes& contenu, uint8_t colonne, bool repositionner)
{
    LigneListeGroupes* h = contenu.Lignes;
    if (h == nullptr || XiNumeroCourant(h) == 0 || GroupeGr() == nullptr || colonne < 1 || colonne > 10)
        return CelluleGr({}, 0, 0, true, false);
    const LigneListeGroupes l = *h;
    if (repositionner) {
        GardePositionsGroupes garde;
        if (!PositionnerSurLigneGroupe(contenu))
            return CelluleGr({}, 0, 0, true, false);
        return l.Sorte == SorteLigneGroupe::Groupe ? CelluleDeGroupe(l, colonne) : CelluleDeComposante(l, colonne);
    }
    return l.Sorte == SorteLigneGroupe::Groupe ? CelluleDeGroupe(l, colonne) : CelluleDeComposante(l, colonne);
}

TCelluleGroupe ValeurCelluleGroupe(TContenuListeGroupes& contenu, uint32_t ligne, uint8_t colonne)
{
    LigneListeGroupes* h = contenu.Lignes;
    if (h == nullptr || ligne == 0)
        return CelluleGr({}, 0, 0, true, false);
    // The row table has to move to the wanted row for ValeurColonneGroupe to work on it; the guard
    // returns it to the list's current row once the cell has been built.
    XiPositionGuard garde(h);
    if (!XiAllerALaPosition(h, IndexLignesGroupes::Affichage, ligne))
        return CelluleGr({}, 0, 0, true, false);
    return ValeurColonneGroupe(contenu, colonne, true);
}

bool LigneGroupeSansComposante(const TContenuListeGroupes& contenu)
{
    LigneListeGroupes* h = contenu.Lignes;
    return h != nullptr && XiNumeroCourant(h) != 0 && LigneGroupeSansComposante(*h);
}

bool LigneGroupeSansComposante(const LigneListeGroupes& ligne)
{
    // Counts the components in the records and not in the rows, so the answer is the same whether
    // or not the list displays them.
    return ligne.Sorte == SorteLigneGroupe::Groupe && NombreComposantesDuGroupe(GroupeDuCode(ligne.Code)) == 0;
}

// Looks for the typed text in the screen content and gives a display position. The first callback
// writes the text in the stored form of the key so the two can be compared; the second moves from
// a component row to its group's row, as both carry the same text.
uint32_t ChercherLigneGroupe(std::string_view texte)
{
    // A component's row shows its group's.
    return PositionDuTexteTapeActif(
        ContenuListeGroupes.Lignes, IndexLignesGroupes::Recherche, IndexLignesGroupes::Affichage,
        &LigneListeGroupes::DansPeriode, [&](LigneListeGroupes& l) { EcrireTexteTriGr(l, std::string(texte)); },
        [](LigneListeGroupes& l) {
            return l.Sorte == SorteLigneGroupe::Groupe || ChercherLigneGr(&l, CodeGroupe(GroupeDuCode(l.Code), 0));
        });
}

std::string TexteInfoFantomeGroupes(const TListeCardinaux& selection)
{
    if (selection.Nombre == 0)
        return {};
    if (selection.Nombre > 1)
        return TraduireCle("WinAffGroupeSelection");
    uint32_t groupe = 0, element = 0;
    uint8_t genreListe = 0, genreElement = 0;
    if (!DecoderCodeGroupe(selection.Elements[0], groupe, genreListe, element, genreElement))
        return {};
    if (genreElement == GenreClasseGr)
        return NomClasse(element);
    if (genreElement == GenrePartieGr)
        return NomPartie(element, 0);
    return NomGroupe(groupe);
}

int32_t ContinuerEditionGroupes(TContenuListeGroupes& contenu, uint32_t ligne, uint8_t colonne)
{
    const uint32_t nombre = NombreLignesGroupes(contenu);
    LigneListeGroupes edite{};
    // If the edited row is no longer there, the result leads just past the last row: with 10 rows
    // and row 4 it is 7, which gives 11. The minimum keeps the subtraction from going below 0 when
    // `ligne` lies beyond the end.
    if (!LigneGroupeALaPosition(contenu, ligne, edite))
        return static_cast<int32_t>(nombre + 1 - std::min(ligne, nombre + 1));
    return DecalageVersCelluleVide(ligne, nombre, [&](uint32_t l) {
        // The next cell to fill must be in the period, on a row of the same kind as the edited
        // one, and marked empty by its cell function.
        LigneListeGroupes suivante{};
        return LigneGroupeALaPosition(contenu, l, suivante) && suivante.DansPeriode != 0 &&
               suivante.Sorte == edite.Sorte && ValeurCelluleGroupe(contenu, l, colonne).Vide;
    });
}

void TerminerEditionGroupes()
{
    TContenuListeGroupes& c = ContenuListeGroupes;
    if (c.MarquePendante != 0) {
        c.MarquePendante = 0;
        if (LigneListeGroupes* h = c.Lignes) {
            XiPositionGuard garde(h);
            // The row numbers are collected before the loop. Clearing Marquee changes the first
            // display key and moves the row in that index, which would disturb a walk made
            // directly along it.
            for (uint32_t n : cadre::NumerosDansIndex(h, 0))
                if (XiLireArticle(h, n) && h->Marquee != 0) {
                    h->Marquee = 0;
                    XiModifier(h);
                }
        }
        // The marked rows were given empty keys, so a sort is needed for them to take their real
        // place, even if no entry asked for one.
        EtatTriListes().TriGroupesEnAttente = true;
    }
    if (EtatTriListes().TriGroupesEnAttente)
        TrierListeGroupes(0, true, true);
}

// ---- Entries ------------------------------------------------------------------------------------------

bool EditionGroupePermise(TContenuListeGroupes& contenu, uint32_t ligne, uint8_t colonne)
{
    if (cadre::ModeConsultation())
        return false;
    // Row 0 stands for the entry of a new group, which starts with its name.
    if (ligne == 0)
        return colonne == ColonneGroupe::Nom;
    LigneListeGroupes l{};
    if (!LigneGroupeALaPosition(contenu, ligne, l) || l.Sorte != SorteLigneGroupe::Groupe || l.DansPeriode == 0)
        return false;
    switch (colonne) {
    case ColonneGroupe::Nom: {
        const auto& gep = CrochetsDeLaListeGroupes().ListeGroupesGEPAffichee;
        return !(gep && gep());
    }
    case ColonneGroupe::Eff:
    case ColonneGroupe::EffSaisi:
    case ColonneGroupe::Niv: return true;
    case ColonneGroupe::Contrat: {
        GardePositionsGroupes garde;
        // The group is read first because ContratGroupeModifiable judges the current record; the
        // guard then hides that move from the caller.
        return XiLireArticle(GroupeGr(), GroupeDuCode(l.Code)) && ContratGroupeModifiable();
    }
    default: return false;
    }
}

// Creates a group, or renames the current one. An empty or unchanged name is ignored without a
// message, and a name already taken is refused with one.
TResultatSaisieGroupe SaisirNomGroupe(bool creation, const std::string& saisi)
{
    TGroupe* g = GroupeGr();
    if (g == nullptr || cadre::ModeConsultation())
        return TResultatSaisieGroupe::Ignoree;
    std::string texte = RognerSaisie(saisi);
    if (texte.empty())
        return TResultatSaisieGroupe::Ignoree;
    if (creation) {
        if (!CreerGroupe(texte)) {
            InformerGr(TraduireCle("FicRessoNomDejaDansListe"));
            return TResultatSaisieGroupe::Refusee;
        }
        const uint32_t groupe = XiNumeroCourant(g);
        // A list limited to extracted groups would otherwise filter the new group out in
        // GroupeEcarte, and it would vanish as soon as it was named.
        FixerGroupeCourantExtrait(true);
        MarquerBaseModifiee();
        TContenuListeGroupes& c = ContenuListeGroupes;
        // Must precede AjouterLigneGroupe, which copies it into the new row. The group is then
        // read again because the calls in between may have moved the table.
        c.MarquePendante = 1;
        if (c.Lignes != nullptr && XiLireArticle(g, groupe)) {
            AjouterLigneGroupe(c, groupe);
            CalculerClesGr(c);
        }
        TrierListeGroupes(0, true, true);
        return TResultatSaisieGroupe::Faite;
    }
    const uint32_t groupe = XiNumeroCourant(g);
    // The rename applies to the current group, and the nameless placeholder cannot be given a name
    // this way.
    if (groupe == 0 || NomGroupeCourantVide())
        return TResultatSaisieGroupe::Ignoree;
    if (texte == NomGroupeCourant())
        return TResultatSaisieGroupe::Ignoree;
    {
        XiPositionGuard garde(g);
        // Finding the group itself is not a clash, so only a match with another number refuses the
        // name. The group is made current again before the message box opens, while the guard has
        // not yet run.
        if (ChercherGroupeDeNom(texte) && XiNumeroCourant(g) != groupe) {
            XiLireArticle(g, groupe);
            InformerGr(TraduireCle("FicRessoNomDejaDansListe"));
            return TResultatSaisieGroupe::Refusee;
        }
    }
    // ModifierNomGroupeCourant acts on the current record, so the group is read again after the
    // name search has moved the table.
    XiLireArticle(g, groupe);
    if (!ModifierNomGroupeCourant(texte)) {
        InformerGr(TraduireCle("FicRessoNomDejaDansListe"));
        return TResultatSaisieGroupe::Refusee;
    }
    MarquerBaseModifiee();
    TriEnAttenteSiGr(ColonneGroupe::Nom);
    ActualiserAffichagesListes(1);
    return TResultatSaisieGroupe::Faite;
}

namespace aff_groupes {

// The end of an in-place entry of the current group: an unchanged value left, else the change made by
// `modifier` (refused when it fails), the base marked, the sorts on the columns it changes pending, the lists
// shown again.
template <class Modifier>
TResultatSaisieGroupe AppliquerSaisieGr(bool inchangee, Modifier modifier, std::initializer_list<uint8_t> colonnes)
{
    if (inchangee)
        return TResultatSaisieGroupe::Ignoree;
    if (!modifier())
        return TResultatSaisieGroupe::Refusee;
    MarquerBaseModifiee();
    for (uint8_t colonne : colonnes)
        TriEnAttenteSiGr(colonne);
    ActualiserAffichagesListes(1);
    return TResultatSaisieGroupe::Faite;
}

} // namespace aff_groupes

TResultatSaisieGroupe SaisirEffectifGroupe(const std::string& saisi)
{
    TGroupe* g = GroupeGr();
    if (g == nullptr || cadre::ModeConsultation() || XiNumeroCourant(g) == 0 || NomGroupeCourantVide())
        return TResultatSaisieGroupe::Ignoree;
    std::string texte = saisi;
    while (!texte.empty() && texte.back() == ' ')
        texte.pop_back();
    // Clearing the cell means a head count of 0, shown as "-". Only trailing spaces are dropped:
    // "28 " gives 28, while a leading space or a letter refuses the whole entry.
    if (texte.empty())
        texte = "0";
    int32_t effectif = 0;
    for (char ch : texte) {
        if (ch < '0' || ch > '9')
            return TResultatSaisieGroupe::Refusee;
        // The cap is applied at each digit, so the product stays far below the limits of 32 bits:
        // "1234567" ends as 999999.
        effectif = std::min(effectif * 10 + (ch - '0'), 999999);
    }
    // Two columns show this one field, so a sort on either becomes pending.
    return AppliquerSaisieGr(effectif == g->Effectif, [effectif] { return ModifierEffectifGroupeCourant(effectif); },
                             {ColonneGroupe::Eff, ColonneGroupe::EffSaisi});
}

std::vector<uint32_t> NiveauxProposes()
{
    std::vector<uint32_t> niveaux;
    if (cadre::Handle(TableNiveau) == nullptr)
        return niveaux;
    // Ranks 1 to 7 are the default levels, which may be missing; the others follow in label order.
    const uint32_t dernier = NombreDeNiveaux() + 7;
    // Ranks that answer 0 and levels without label are skipped, so going past the last real rank
    // does no harm. With NombreDeNiveaux at 12 the ranks tried run from 1 to 19.
    for (uint32_t rang = 1; rang <= dernier; ++rang)
        if (const uint32_t n = NiveauDeRang(rang); n != 0 && !LibelleNiveau(n).empty())
            niveaux.push_back(n);
    return niveaux;
}

TResultatSaisieGroupe SaisirNiveauGroupe(uint32_t niveau)
{
    TGroupe* g = GroupeGr();
    if (g == nullptr || cadre::ModeConsultation() || XiNumeroCourant(g) == 0 || NomGroupeCourantVide())
        return TResultatSaisieGroupe::Ignoree;
    // Level 0 removes the level from the group and is therefore accepted without looking it up.
    if (niveau != 0 && !NiveauExiste(niveau))
        return TResultatSaisieGroupe::Refusee;
    return AppliquerSaisieGr(niveau == g->Niveau, [niveau] { return ModifierNiveauGroupeCourant(niveau); },
                             {ColonneGroupe::Niv});
}

TResultatSaisieGroupe SaisirContratGroupe(uint32_t contrat)
{
    TGroupe* g = GroupeGr();
    // The nameless placeholder needs no test of its own here, as ContratGroupeModifiable already
    // excludes it.
    if (g == nullptr || cadre::ModeConsultation() || XiNumeroCourant(g) == 0 || !ContratGroupeModifiable())
        return TResultatSaisieGroupe::Ignoree;
    return AppliquerSaisieGr(contrat == g->Contrat, [contrat] { return ModifierContratGroupeCourant(contrat); },
                             {ColonneGroupe::Contrat});
}

bool ContratGroupeModifiable()
{
    // The contract follows from the classes' divisions, except where their contract leaves the choice.
    return GroupeGr() != nullptr && XiNumeroCourant(GroupeGr()) != 0 && !NomGroupeCourantVide() &&
           ContratAttenduEstCodeTrois();
}

std::vector<uint32_t> ContratsProposes()
{
    std::vector<uint32_t> contrats = cadre::NumerosDansIndex(TableContrat, 3);
    // The first contract in the order of this index is not proposed. The test comes first because
    // erasing from an empty vector is undefined.
    if (!contrats.empty())
        contrats.erase(contrats.begin());
    return contrats;
}

// ---- Commands -----------------------------------------------------------------------------------------

TypeMultiEditionListeGroupes::TypeMultiEditionListeGroupes()
{
    // The object holds both lists from construction to destruction, so the early returns of
    // SupprimerGroupesSelectionnes need no release of their own.
    InitialiserListeCardinaux(Groupes);
    InitialiserListeCardinaux(Relations);
}

TypeMultiEditionListeGroupes::~TypeMultiEditionListeGroupes()
{
    LibererListeCardinaux(Groupes);
    LibererListeCardinaux(Relations);
}

// Goes through four stages: collect the selected groups, take out those that may not be deleted,
// ask for confirmation with the refusals in the same message, then delete and report what
// resisted.
void SupprimerGroupesSelectionnes()
{
    TGroupe* g = GroupeGr();
    if (g == nullptr || cadre::ModeConsultation())
        return;
    XiPositionGuard garde(g);
    TypeMultiEditionListeGroupes demande;
    // The rows the list shows selected, not the secondary selection, which differs when the selection is not
    // followed.
    {
        TListeCardinaux codes{};
        InitialiserListeCardinaux(codes);
        if (const auto& l = CrochetsDeLaListeGroupes().LignesSelectionnees)
            l(codes);
        for (uint32_t i = 0; i < codes.Nombre; ++i) {
            const uint32_t code = codes.Elements[i];
            // The size of the code separates groups from components. The sorted lists without
            // duplicates make each group count once in the numbers shown to the user.
            if (code <= 0xFFFF)
                AjouterDansListeTrieeSansDoublon(code, demande.Groupes);
            else
                AjouterDansListeTrieeSansDoublon(RelationDuCode(code), demande.Relations);
        }
        LibererListeCardinaux(codes);
    }
    uint32_t bits = 0;
    std::string nomRefuse;
    // The filter takes the refused groups out of the list, so its count afterwards is what can
    // still be deleted. It also gathers the reasons in `bits` and a name for the message on a
    // single refusal; the placeholder has no name and gets a translated one.
    const uint32_t refuses = FiltrerListeSuppression(
        g, demande.Groupes, bits, nomRefuse, [] { return UtilisationGroupeCourant(UsagesSuppressionGr); },
        [](uint32_t) {
            return NomGroupeCourantVide() ? TraduireCle("WinAffGroupeNomGroupeParDefaut") : NomGroupeCourant();
        });
    demande.Refus = TexteRefusGr(refuses, demande.Groupes.Nombre, bits, nomRefuse);
    // Component rows of the selection are never deleted by this command.
    ReinitialiserListeCardinaux(demande.Relations);
    const uint32_t restants = demande.Groupes.Nombre;
    std::string texte = demande.Refus;
    // Nothing can be deleted: the refusal is shown if there is one, and an empty selection ends
    // without a word.
    if (restants == 0) {
        if (!texte.empty())
            InformerGr(texte, TraduireCle("WinAffProfesseurSuppressionImpossible"));
        return;
    }
    if (!texte.empty())
        texte += "\\crlf\\";
    // The question depends on the refusals: one remaining group is named, several are counted, and
    // after a refusal the wording speaks of the others.
    if (restants == 1)
        texte += TraduireCleFormat("WinAffGroupeConfirmationSuppressionUnGroupe_S",
                                   {NomGroupe(demande.Groupes.Elements[0])});
    else
        texte += TraduireCleFormat(refuses > 0 ? "WinAffGroupeConfirmationSuppressionAutresGroupes_D"
                                               : "WinAffGroupeConfirmationSuppressionPlusieursGroupes_D",
                                   {int32_t(restants)});
    demande.Confirme = BoiteGr(texte, "", BoutonsMessage::Oui | BoutonsMessage::Non, GenreConfirmationGr) ==
                       ResultatMessage::Oui;
    if (!demande.Confirme)
        return;
    SupprimerGroupesDuTableau(demande.Groupes);
    MarquerBaseModifiee();
    // After the deletion the list holds the groups that could not be removed. They become the
    // selection, so the user sees which ones they are, and one is named while several are counted.
    if (demande.Groupes.Nombre > 0) {
        if (const auto& s = CrochetsDeLaListeGroupes().Selectionner)
            s(demande.Groupes);
        InformerGr(demande.Groupes.Nombre == 1
                       ? TraduireCleFormat("WinAffGroupeErreurSuppressionUnGroupe_S", {NomGroupe(demande.Groupes.Elements[0])})
                       : TraduireCleFormat("WinAffGroupeErreurSuppressionPlusieursGroupes_D",
                                           {int32_t(demande.Groupes.Nombre)}));
    }
    ActualiserAffichagesListes(1);
}

// Removes the groups of selection 1 even if courses use them, unlike SupprimerGroupesSelectionnes,
// which refuses those. The courses concerned are noted and handed to the last hook.
void EnleverGroupesSelectionnes()
{
    TGroupe* g = GroupeGr();
    if (g == nullptr || cadre::ModeConsultation())
        return;
    if (BoiteGr(TraduireCle("WinRessoVVEnleverNomGroupe") + "?", "", BoutonsMessage::Oui | BoutonsMessage::Non,
                GenreConfirmationGr) != ResultatMessage::Oui)
        return;
    const CrochetsListeGroupes& k = CrochetsDeLaListeGroupes();
    if (k.AvantEnlevement)
        k.AvantEnlevement();
    TListeCardinaux selection{};
    InitialiserListeCardinaux(selection);
    SelectionGr(1, selection);
    std::vector<uint32_t> cours;
    std::set<uint32_t> vus;
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::DeA(1, 52);
    bool change = false;
    for (uint32_t i = 0; i < selection.Nombre; ++i) {
        const uint32_t groupe = GroupeDuCode(selection.Elements[i]);
        // Several codes can name one group: 5 and 196613 both give group 5. The set treats it
        // once; missing groups and the placeholder are passed over.
        if (!vus.insert(groupe).second || !XiLireArticle(g, groupe) || NomGroupeCourantVide())
            continue;
        // The courses must be collected before the group is deleted, while its relations can still
        // be walked.
        ParcourirCoursDeRessourceParStatuts(GenreRessource::Groupe, groupe, TousStatutsCours, annee, DrapeauxRelations{},
                                            [&] {
                                                cours.push_back(CrochetsDesCoursRessources().CoursCourant());
                                                return 0;
                                            });
        if (k.GroupeEnleve)
            k.GroupeEnleve(groupe);
        // The group is read again because the walk over the courses and the hook may have moved
        // the table, and the deletion acts on the current record.
        if (XiLireArticle(g, groupe) && SupprimerGroupeCourant(false))
            change = true;
    }
    LibererListeCardinaux(selection);
    // A course that used several of the removed groups was noted once for each; after sorting,
    // equal numbers are neighbours and `unique` can drop them.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    if (change)
        MarquerBaseModifiee();
    // Called even when nothing was removed, so that once the user has confirmed it answers
    // AvantEnlevement in every case.
    if (k.ApresEnlevement)
        k.ApresEnlevement(cours);
}

bool FixerGroupeCourantExtrait(bool extrait)
{
    return FixerMarqueCourante(GroupeGr(), &TGroupe::EstExtrait, extrait, NomGroupeCourantVide);
}

bool FixerGroupeExtrait(uint32_t groupe, bool extrait)
{
    // Reads the group, applies the mark as for the current one, and gives false when the group
    // cannot be read.
    return SurArticleLu(GroupeGr(), groupe, false, [&] { return FixerGroupeCourantExtrait(extrait); });
}

void ExtraireGroupes(uint8_t mode)
{
    // The groups of the selection's codes (a component's code names its group); the placeholder left alone.
    if (ExtraireGenreSelonLeMode(GroupeGr(), &TGroupe::EstExtrait, mode,
                                 [](TListeCardinaux& choisis) { SelectionGr(1, choisis); }, GroupeDuCode,
                                 [](bool extrait) {
                                     // The placeholder is tested here because the shared
                                     // extraction goes over the records without knowing about it.
                                     if (!NomGroupeCourantVide())
                                         FixerGroupeCourantExtrait(extrait);
                                 }))
        ActualiserAffichagesListes(1);
}

void InscrireWinAffGroupe()
{
    VOK_UNITE_INSCRITE();
    // The shared sort and column code reach this list through these two registrations, so they
    // must be made before either is used for groups.
    CrochetsDesTrisContenus().Groupes = TrierContenuGr;
    InscrireTableColonnesDuGenre(GenreListeColonnes::Groupes, ColonnesGroupes());
}
