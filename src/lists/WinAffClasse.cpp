/*
 * Fills, sorts and edits the list of classes, with optional rows for their parts and for the
 * levels that group them. RemplirContenuListeClasses turns table records into rows; the sorter
 * asks the column table for each class or level cell and copies its text and value into the row's
 * sort keys, and readers then fetch rows by display position. The class, part and partition tables
 * each have one shared current record, so code that walks them while a caller works on a record
 * holds a GardePointeursClasses. Rows, selections and deletions name their elements by one 32-bit
 * code, built by CodeClasse. A deletion runs in a set order: split the codes, drop the refused
 * elements, confirm, delete, report what is left. Windows and services outside the list are
 * reached through hooks, which are tested before being called.
 */
#include "lists/WinAffClasse.h"
#include "placement/solver/ContextePlacement.h"

#include "lists/LignesListe.h"
#include "lists/SuppressionProfesseurs.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Format.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Familles.h"
#include "model/records/Cours.h"
#include "model/records/Niveaux.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/TauxOccupation.h"
#include "model/records/WinEtablissement.h"
#include "placement/model/StatistiquesPlacement.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <cstddef>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <set>

// The content of the screen, apart from the one a print may point to: TrierContenuCl hands both to
// the shared sorter, while creating a class or ending an edit works on the screen's content alone.
TypeContenuListeClasses ContenuListeClasses;
TypeContenuListeClasses* ContenuImpressionClasses = nullptr;
bool DeploiementClasses = false;

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_classes {

// Serves as the sort value of most empty cells, so that they come after the filled ones in
// increasing order, and as the bound to which larger numbers are cut before they become an
// int32_t. TauxCl's callers also compare with it to recognise a rate that has no figure.
constexpr int32_t MaxCl = std::numeric_limits<int32_t>::max();
// Equals -2147483647. A level with a label gets ~n as its key, such as -7 for 6, so a level
// without label comes before the numbered ones in increasing order.
constexpr int32_t SansNiveauCl = static_cast<int32_t>(0x80000001u);
// The name indexes: classes by name, partitions by class then name, parts by partition then name.
constexpr int32_t IndexNomClasses = 3, IndexNomParties = 3, IndexNomPartitions = 3;
constexpr uint8_t GenreClasse = 2, GenrePartie = 3;

using LignesCl = TTableLignesGenre<LigneListeClasses, offsetof(LigneListeClasses, Element),
                                   IndexLignesClasses::Element, IndexLignesClasses::Affichage>;

// The pointer is at once the handle of the table and the view of its current record: after
// XiLireArticle(c, n), c->Niveau is the level of class n. Reading another record through it
// changes what earlier holders of the pointer see. Callers test it for null before they start to
// read.
TClasse* ClasseCl() { return cadre::Article<TClasse>(TableClasse); }
TPartieDeClasse* PartieCl() { return cadre::Article<TPartieDeClasse>(TablePartieDeClasse); }
TPartition* PartitionCl() { return cadre::Article<TPartition>(TablePartition); }

// The sources, then the sort, the parts, their toggle, the activity in the period and its filter.
constexpr TBitsOptionsListe BitsOptionsCl{
    {OptionsListeClasses::Selection, OptionsListeClasses::SecondeSelection, OptionsListeClasses::Toutes,
     OptionsListeClasses::Extraites},
    OptionsListeClasses::TriCalcule, OptionsListeClasses::Parties, OptionsListeClasses::SuivreDeploiement,
    OptionsListeClasses::ActiviteDansPeriode, OptionsListeClasses::SansInactives};

// The same writer serves the sort keys and the text typed for a search, so both are bounded by the
// size of TexteTri and can be compared with each other.
void EcrireTexteTriCl(LigneListeClasses& ligne, const std::string& utf8)
{
    cadre::PoserTexte(ligne.TexteTri, 0, sizeof ligne.TexteTri, utf8);
}

// The display index compares six keys in turn. The new-row mark comes first, then the value, then
// the text, so a numeric column sorts by number and a text column, whose values are 0, by its
// text. The last three keep a class's rows together: the class's position, then partition and
// part, both 0 on the class row, which therefore does not come after its parts.
void CreerLignesCl(TypeContenuListeClasses& c)
{
    auto* h = CreerTableLignes(c.Lignes, IndexLignesClasses::Element,
                               offsetof(LigneListeClasses, Element), IndexLignesClasses::Affichage, 6);
    XiDefinirCle(h, IndexLignesClasses::Affichage, 1, &h->Nouvelle, 1, ComparerOctetInverse);
    XiDefinirCle(h, IndexLignesClasses::Affichage, 2, &h->ValeurTri, 4, ComparerEntiers);
    XiDefinirCle(h, IndexLignesClasses::Affichage, 3, h->TexteTri, sizeof h->TexteTri, ComparerChainesCourtes);
    XiDefinirCle(h, IndexLignesClasses::Affichage, 4, &h->OrdreClasse, 4, ComparerCardinaux);
    XiDefinirCle(h, IndexLignesClasses::Affichage, 5, &h->OrdrePartition, 4, ComparerCardinaux);
    XiDefinirCle(h, IndexLignesClasses::Affichage, 6, &h->OrdrePartie, 4, ComparerCardinaux);
    // The search index has two keys, the sort text and then the activity in the period. It reads
    // the text the last sort wrote, so typing searches the column the list is sorted on.
    XiDefinirIndex(h, IndexLignesClasses::Recherche, 2, false);
    XiDefinirCle(h, IndexLignesClasses::Recherche, 1, h->TexteTri, sizeof h->TexteTri, ComparerChainesCourtes);
    XiDefinirCle(h, IndexLignesClasses::Recherche, 2, &h->ActiveDansPeriode, 1, ComparerOctetInverse);
}

// On success the row found becomes the current one of h, and callers read h straight after. A
// caller that still needs the row it was on must copy it first, as AjouterLignePartieCl does.
bool ChercherLigneCl(LigneListeClasses* h, uint32_t code) { return LignesCl::Chercher(h, code); }

std::string NombreCl(int64_t n) { return std::to_string(n); }
// Makes a sortable whole number from a duration in days: 0.5 gives 43200 and 1.0 / 24 gives 3600.
// A value that is not finite gives 0, and the result is held between -MaxCl and MaxCl, which is
// about 24855 days either way.
int32_t SecondesCl(double jours)
{
    if (!std::isfinite(jours))
        return 0;
    return static_cast<int32_t>(std::clamp<long long>(std::llround(jours * 86400.0), -MaxCl, MaxCl));
}
// A text column sorts by text, so its filled cells share the value 0. The value is compared before
// the text, hence MaxCl sends the empty cells to the end instead of letting an empty text come
// first.
int32_t VideOuZero(bool vide) { return vide ? MaxCl : 0; }

// The label of a level read as a number: 0 when it is not one.
int32_t NombreDuLibelle(const std::string& libelle)
{
    // One character outside 0 to 9 makes the whole label count as 0: "12" gives 12, while "6A" and
    // " 6" give 0. The cut to MaxCl is made at each digit, so a long run of digits stays at
    // 2147483647 and the 64-bit product cannot overflow.
    if (libelle.empty())
        return 0;
    int64_t v = 0;
    for (char ch : libelle) {
        if (ch < '0' || ch > '9')
            return 0;
        v = std::min<int64_t>(v * 10 + (ch - '0'), MaxCl);
    }
    return static_cast<int32_t>(v);
}

// With level rows shown, the number is complemented so that high levels come first: "6" gives -7
// and "3" gives -4. Without them "6" stays 6. CleDeTri computes the key of a level row in the same
// way, and the two must agree or the classes would no longer sort under their level.
int32_t ValeurNiveau(const std::string& libelle, bool niveaux)
{
    if (libelle.empty())
        return niveaux ? SansNiveauCl : 0;
    const int32_t n = NombreDuLibelle(libelle);
    return niveaux ? ~n : n;
}

// The result is null when placement is not open or the lookup returns nothing; StatCl and
// DemiJourneesCl turn that into 0. The guard puts the class tables back after the lookup, since a
// cell function is often called with the class it describes as the current record.
const TStatistiquesRessource* StatsCl(uint8_t genre, uint32_t ressource)
{
    // No placement without a main base, so no statistics.
    if (ContextePlacementOuvert() == nullptr)
        return nullptr;
    GardePointeursClasses garde;
    return StatistiquesDeRessource(ContextePlacement(), genre, ressource);
}
uint32_t StatCl(uint8_t genre, uint32_t ressource, uint32_t TStatistiquesRessource::*champ)
{
    const TStatistiquesRessource* s = StatsCl(genre, ressource);
    return s != nullptr ? s->*champ : 0;
}
// Occupied half-days are the week's half-days less the free ones: 5 days make 10, and with 3 free
// the result is 7. The comparison before the subtraction matters because the numbers are unsigned:
// more free half-days than the total gives 0, not a huge count. A resource without statistics
// gives 0 as well.
uint32_t DemiJourneesCl(uint8_t genre, uint32_t ressource)
{
    const uint32_t total = static_cast<uint32_t>(std::max(InfosBase().NombreJours, 0)) * 2;
    const TStatistiquesRessource* s = StatsCl(genre, ressource);
    if (s == nullptr)
        return 0;
    return total > s->DemiJourneesLibres ? total - s->DemiJourneesLibres : 0;
}
// The statistics count gaps in places; DureePlace converts them to a duration in days. With places
// of half an hour, 3 places are 0.0625 day, written as an hour and a half, and SecondesCl makes
// 5400 of the same product.
std::string DureePlacesCl(uint32_t places)
{
    return TOutilDuree::DureeEnChaine(TypeDuree{places * InfosBase().DureePlace});
}
uint32_t TrousCumulesCl(uint8_t genre, uint32_t ressource)
{
    return StatCl(genre, ressource, &TStatistiquesRessource::DureeTrousHeures) +
           StatCl(genre, ressource, &TStatistiquesRessource::DureeTrousReste);
}

// The duration is used only when DureeRessource reports success; otherwise the occupation counts
// as 0. The guard keeps the caller's class or part current across the computation.
double OccupationCl(uint8_t genre, uint32_t ressource)
{
    GardePointeursClasses garde;
    TypeDuree d{};
    return DureeRessource(genre, ressource, d) ? d.Valeur : 0;
}

// Works on the current class and takes no number, so the class must have been read beforehand.
// MaxCl as a result stands for a rate without a figure; the rate column shows it as "XXX".
int32_t TauxCl()
{
    GardePointeursClasses garde;
    return TauxOccupationRessourceCourante(GenreClasse);
}

// The text is made from the school's rank, its name and a further text, as in "2 Name - Text". The
// two text functions read the current school, so they must come after the successful read, and the
// position guard then gives the table back its former record. School 0 or an unreadable one gives
// an empty text, which CelluleTexte sorts last.
std::string EtablissementCl(uint32_t etablissement)
{
    auto* e = cadre::Article<TEtablissement>(TableEtablissement);
    if (e == nullptr || etablissement == 0)
        return {};
    XiPositionGuard garde(e);
    if (!XiLireArticle(e, etablissement))
        return {};
    return NombreCl(e->RangEtablissement) + " " + NomEtablissementCourant() + " - " + ChampTexteEtablissementCourant();
}

bool LectureSeuleListe() { return cadre::ModeConsultation(); }

// The order of the arguments counts, as two booleans end it: read-only, then empty. The empty mark
// is given apart from the text because they can differ: a headcount of 0 shows "-" yet is empty,
// and a publication cell has no text yet is not. DecalageEditionSuivanteClasses relies on this
// mark, not on the text.
CelluleClasse Cellule(std::string texte, int32_t valeur, uint8_t alignement, bool lecture, bool vide)
{
    return CelluleClasse{std::move(texte), valeur, alignement, lecture, vide};
}
// The emptiness is noted before the text is moved into the cell; testing the string afterwards
// would read a moved-from value.
CelluleClasse CelluleTexte(std::string texte, bool lecture = false)
{
    const bool vide = texte.empty();
    return Cellule(std::move(texte), VideOuZero(vide), 0, lecture, vide);
}

std::string PlusCl(const std::string& texte) { return "+" + texte; }

// A gap or isolated-course count of the statistics; a part's with a "+".
CelluleClasse CelluleStatCl(uint8_t genre, uint32_t ressource, uint32_t TStatistiquesRessource::*champ, bool plus)
{
    // The unsigned count is cut to MaxCl before the conversion, so a very large one cannot turn
    // negative and sort first. The text keeps the full number.
    const uint32_t n = StatCl(genre, ressource, champ);
    const std::string texte = NombreCl(n);
    return Cellule(plus ? PlusCl(texte) : texte, static_cast<int32_t>(std::min<uint32_t>(n, MaxCl)), 2, true, false);
}

// The cells of a statistics column: the class's count, the part's with a "+".
template <uint32_t TStatistiquesRessource::*Champ>
CelluleClasse StatClasseCl(const TClasse&, uint32_t classe, bool)
{
    return CelluleStatCl(GenreClasse, classe, Champ, false);
}
template <uint32_t TStatistiquesRessource::*Champ>
CelluleClasse StatPartieCl(const TPartieDeClasse&, uint32_t partie)
{
    return CelluleStatCl(GenrePartie, partie, Champ, true);
}

// A headcount of 0 means none entered: it shows "-", sorts after the real numbers and is marked
// empty, so that the move to the next cell to fill can stop on it.
CelluleClasse CelluleEffectifCl(const TClasse& c, uint32_t, bool)
{
    return Cellule(c.Effectif == 0 ? std::string("-") : NombreCl(c.Effectif), c.Effectif == 0 ? MaxCl : c.Effectif, 2,
                   false, c.Effectif == 0);
}
// A part without headcount shows nothing, where a class shows "-". Its value of 0 does not affect
// the order, because a part row takes the sort key of its class row.
CelluleClasse CelluleEffectifPartieCl(const TPartieDeClasse& p, uint32_t)
{
    return Cellule(p.Effectif == 0 ? std::string() : NombreCl(p.Effectif), p.Effectif, 2, false, p.Effectif == 0);
}

// The state travels in the value alone and the text stays empty. Without the hook the value is 0.
CelluleClasse PublicationCl(uint8_t genre, uint32_t ressource)
{
    const auto& f = CrochetsDeLaListeClasses().ValeurPublication;
    return Cellule({}, f ? f(genre, ressource) : 0, 1, false, false);
}

// The time a class or part spends in courses, as the list writes it; the cursors of the class tables put back.
std::string TexteDureeCl(uint8_t genre, uint32_t ressource)
{
    GardePointeursClasses garde;
    std::string texte;
    TexteDureeRessource(genre, ressource, texte);
    return texte;
}

// Filled by ConstruireColonnesCl and to be read through ColonnesClasses, which sees to the
// construction; taken directly, it may still be empty.
std::vector<TColonneClasse> GColonnesCl;

// The rows of the class columns, in the order of their stored names. The class list window declares 24 of
// them in its own order (its rank); the others serve the prints and the other workgroups' lists.
void ConstruireColonnesCl()
{
    namespace P = PresenceColonneClasse;
    using C = TColonneClasse;
    using V = TVueColonneClasse;
    using E = TEditeurClasse;
    constexpr TLargeursColonne Commune = LargeursColonneCommunes;
    constexpr TLargeursColonne Nom = LargeursColonne(75, 85, 85, 95, 105, 115, 125, 80);
    constexpr TLargeursColonne MEF = LargeursColonne(33, 40, 60, 140, 140, 230, 250, 60);
    // The three gap columns have one set of titles for hours and another for sequences, so they
    // cannot use the common title macro. The indexes 0, 1 and 2 are taken by the half-hour,
    // one-hour and longer gap columns below.
    constexpr TTitresColonne TitresTrous[3] = {
        {"WinColonDemiHCourt", "WinColonDemiHLong", "WinColonDemiSeqCourt", "WinColonDemiSeqLong", false},
        {"WinColonTrou1hCourt", "WinColonTrou1hCourt", "WinColonTrou1seqCourt", "WinColonTrou1seqCourt", false},
        {"WinColonTrouNhCourt", "WinColonTrouNhLong", "WinColonTrouNSeqCourt", "WinColonTrouNSeqCourt", false},
    };
    using S = TStatistiquesRessource;
#define Tige(t) VOK_TITRES_TIGE(t)
    // Each row gives the titles and widths, the function for a class cell, the function for a part
    // cell, the place in the window, and the editor. A null function is allowed: the model then
    // returns an empty read-only cell. The functions expect the class or part to be the current
    // record, since several of them call helpers that take no number.
    GColonnesCl = {
        C{{"ColClasseBidon", {}, LargeursColonneBidon}, nullptr, nullptr, {}},
        C{{"ColClasseNom", Tige("NomClasse"), Nom, 92, true},
          [](const TClasse&, uint32_t, bool) {
              // The name can be edited unless the hook reports that the GEP class list is shown.
              // The value is 0 for each class, so the text decides the order.
              const auto& gep = CrochetsDeLaListeClasses().ListeClassesGEPAffichee;
              return Cellule(NomClasseCourante(), 0, 0, gep && gep(), false);
          },
          [](const TPartieDeClasse&, uint32_t) { return Cellule(NomPartieCourante(1), 0, 0, false, false); },
          V{1, "FicListeClasseHintNom"}, E::Nom},
        C{{"ColClasseEff", Tige("Eff"), Commune, 42, true}, CelluleEffectifCl, CelluleEffectifPartieCl,
          V{4, "FicListeClasseHintEffectif", nullptr, nullptr, P::SansEleves}, E::Effectif},
        C{{"ColClasseEffSaisi", Tige("EffSaisi"), Commune, 42, true}, CelluleEffectifCl, CelluleEffectifPartieCl,
          V{2, "FicListeClasseHintEffectifSaisi", nullptr, nullptr, P::AvecEleves}, E::Effectif},
        C{{"ColClasseEffCalcule", Tige("EffEleve"), Commune, 42, false},
          [](const TClasse&, uint32_t classe, bool) {
              // A count of 0 sorts last through MaxCl but is shown as "0" and is not marked empty,
              // because this figure is computed and read-only.
              const uint32_t n = EffectifCalculeDe(GenreClasse, classe);
              return Cellule(NombreCl(n), n == 0 ? MaxCl : static_cast<int32_t>(std::min<uint32_t>(n, MaxCl)), 2, true,
                             false);
          },
          [](const TPartieDeClasse&, uint32_t partie) {
              return Cellule(NombreCl(EffectifCalculeDe(GenrePartie, partie)), 0, 2, true, false);
          },
          V{3, "FicListeClasseHintEffectifEleve", nullptr, nullptr, P::AvecEleves}},
        C{{"ColClasseNiv", Tige("Niv"), Commune, 42, true},
          [](const TClasse& c, uint32_t, bool niveaux) {
              const std::string libelle = LibelleNiveau(c.Niveau);
              return Cellule(libelle, ValeurNiveau(libelle, niveaux), 0, false, libelle.empty());
          },
          nullptr, V{5, "FicListeClasseHintNiveau", nullptr, nullptr, P::Niveaux}, E::Choix},
        C{{"ColClasseFamille", Tige("Famille"), Commune, 96, true},
          [](const TClasse&, uint32_t, bool) { return CelluleTexte(SousFamilleClasseCourante()); }, nullptr,
          V{6, "FicListeClasseHintFamille"}},
        C{{"ColClasseMEF", Tige("MEF"), MEF, 42, true},
          [](const TClasse&, uint32_t, bool) { return CelluleTexte(MefsClasseCourante()); }, nullptr,
          V{7, "FicListeClasseHintMEF"}, E::Choix},
        C{{"ColClasseMh", Tige("Mh"), Commune, 42, true},
          [](const TClasse& c, uint32_t, bool) {
              // Three limits are packed into one number so that the day counts first, then the
              // morning, then the afternoon: 6, 4 and 3 give 6000 + 400 + 3 = 6403. A class with
              // none of them gets MaxCl and sorts last.
              const int64_t v =
                  int64_t{c.MaxHeuresParJour} * 1000 + int64_t{c.MaxHeuresMatin} * 100 + c.MaxHeuresApresMidi;
              return Cellule(TexteMaxHeuresClasseCourante(),
                             v == 0 ? MaxCl : static_cast<int32_t>(std::min<int64_t>(v, MaxCl)), 1, false, false);
          },
          nullptr, V{8, "FicListeClasseHintMaxHeures"}, E::Choix},
        C{{"ColClasseJEG", Tige("JEG"), Commune, 82, true},
          [](const TClasse& c, uint32_t, bool) {
              // A morning or an afternoon counts only when both its number and its step are set,
              // as one without the other is no constraint. Mornings of 2 and 1 with afternoons of
              // 1 and 2 give 21000 + 102 = 21102. The morning has the higher digits and so decides
              // first; a total of 0 marks the cell empty.
              int64_t v = 0;
              if (c.NombreJoursEcourtesMatin != 0 && c.PasJoursEcourtesMatin != 0)
                  v += int64_t{c.NombreJoursEcourtesMatin} * 10000 + int64_t{c.PasJoursEcourtesMatin} * 1000;
              if (c.NombreJoursEcourtesApresMidi != 0 && c.PasJoursEcourtesApresMidi != 0)
                  v += int64_t{c.NombreJoursEcourtesApresMidi} * 100 + c.PasJoursEcourtesApresMidi;
              return Cellule(TexteJoursEcourtesClasseCourante(), static_cast<int32_t>(std::min<int64_t>(v, MaxCl)), 1,
                             false, v == 0);
          },
          nullptr, V{9, "FicListeClasseHintJEG"}, E::Choix},
        C{{"ColClasseOcc", Tige("Occ"), Commune, 42, false},
          [](const TClasse&, uint32_t classe, bool) {
              // The text is written by the shared duration formatter, while the order follows the
              // duration in seconds; sorted as text, a duration of 10 hours could come before one
              // of 9.
              return Cellule(TexteDureeCl(GenreClasse, classe), SecondesCl(OccupationCl(GenreClasse, classe)), 2,
                             true, false);
          },
          [](const TPartieDeClasse&, uint32_t partie) {
              return Cellule(TexteDureeCl(GenrePartie, partie), 0, 2, true, false);
          },
          V{10, "FicListeClasseHintOccupation"}},
        C{{"ColClasseCalendrier", Tige("Decoupage"), Commune, 42, true},
          [](const TClasse&, uint32_t, bool) { return CelluleTexte(LibelleCalendrierClasseCourante()); }, nullptr,
          V{11, "FicListeClasseHintDecoupage"}, E::Choix},
        C{{"ColClasseProfPrincipal", Tige("ProfPrincipal"), Commune, 42, true},
          [](const TClasse&, uint32_t, bool) {
              // Composing the names may read other records, so the guard makes sure that the class
              // of this row is current again for whoever asked for the cell.
              GardePointeursClasses garde;
              return CelluleTexte(NomsProfesseursPrincipauxClasseCourante(5, ", "));
          },
          nullptr, V{13, "FicListeClasseHintProfPrincipal"}, E::Choix},
        C{{"ColClasseHS", Tige("HS"), Commune, 42, true}, nullptr,
          [](const TPartieDeClasse&, uint32_t) { return Cellule({}, 0, 0, false, false); },
          V{14, "FicListeClasseHintHS", nullptr, "FicListeClasseHintHS2"}, E::Choix},
        C{{"ColClasseTrouGlobal", Tige("TrouGlobal"), Commune, 42, false},
          StatClasseCl<&S::NombreTrous>, StatPartieCl<&S::NombreTrous>,
          V{15, "FicListeClasseHintTrousGlobal"}},
        C{{"ColClasseTrouCumul", Tige("TrouCumul"), Commune, 42, false},
          [](const TClasse&, uint32_t classe, bool) {
              // The value is the length in seconds, in keeping with the duration shown. The part's
              // function below gives the bare number of places instead, which has no effect on the
              // order because a part row is sorted by its class's key.
              const uint32_t n = TrousCumulesCl(GenreClasse, classe);
              return Cellule(DureePlacesCl(n), SecondesCl(n * InfosBase().DureePlace), 2, true, false);
          },
          [](const TPartieDeClasse&, uint32_t partie) {
              const uint32_t n = TrousCumulesCl(GenrePartie, partie);
              return Cellule(PlusCl(DureePlacesCl(n)), static_cast<int32_t>(n), 2, true, false);
          },
          V{16, "FicListeClasseHintTrousCumul"}},
        C{{"ColClasseTrouDemiHeure", TitresTrous[0], Commune, 42, false},
          StatClasseCl<&S::TrousCourts>, StatPartieCl<&S::TrousCourts>,
          V{17, "FicListeClasseHintTrouDemiHeure", "FicListeClasseHintTrouDemiSeq"}},
        C{{"ColClasseTrou1h", TitresTrous[1], Commune, 42, false},
          StatClasseCl<&S::TrousMoyens>, StatPartieCl<&S::TrousMoyens>,
          V{18, "FicListeClasseHintTrou1h", "FicListeClasseHintTrou1Seq"}},
        C{{"ColClasseTrouNh", TitresTrous[2], Commune, 42, false},
          StatClasseCl<&S::TrousLongs>, StatPartieCl<&S::TrousLongs>,
          V{19, "FicListeClasseHintTrouNh", "FicListeClasseHintTrouNSequence"}},
        C{{"ColClasseCoursIsoles", Tige("CoursIsoles"), Commune, 42, false},
          StatClasseCl<&S::NombreCoursIsoles>, StatPartieCl<&S::NombreCoursIsoles>,
          V{20, "FicListeClasseHintCoursIsoles"}},
        C{{"ColClasseDemiJour", Tige("DemiJour"), Commune, 42, false},
          [](const TClasse&, uint32_t classe, bool) {
              const uint32_t n = DemiJourneesCl(GenreClasse, classe);
              return Cellule(TexteDemiJourneesEnJours(n), static_cast<int32_t>(n), 2, true, false);
          },
          [](const TPartieDeClasse&, uint32_t partie) {
              const uint32_t n = DemiJourneesCl(GenrePartie, partie);
              // A part that adds no half-day shows nothing rather than "+0". The plus sign tells
              // that the figure comes on top of the class's own.
              return Cellule(n < 1 ? std::string() : PlusCl(TexteDemiJourneesEnJours(n)), static_cast<int32_t>(n), 2,
                             true, false);
          },
          V{21, "FicListeClasseHintDemiJour"}},
        C{{"ColClasseInfos", Tige("Infos"), Commune, 42, true},
          [](const TClasse&, uint32_t, bool) { return CelluleTexte(InfosClasseCourante()); }, nullptr,
          V{22, "FicListeClasseHintInfos"}, E::Infos},
        C{{"ColClasseTOP", Tige("TOP"), Commune, 42, false},
          [](const TClasse&, uint32_t, bool) {
              // The rate is negated so that the fullest classes come first in increasing order:
              // 120 gives -120, ahead of -80. The rate MaxCl becomes -2147483647 and so comes
              // first of all. Couleur negates the value again to find the rate, so a change of
              // sign here must be made there too.
              const int32_t taux = TauxCl();
              return Cellule(taux == MaxCl ? std::string("XXX") : NombreCl(taux) + "%", -taux, 2, true, false);
          },
          nullptr, V{12, "FicListeClasseHintTOP"}},
        C{{"ColClasseDJT", Tige("DJT"), Commune},
          [](const TClasse& c, uint32_t, bool) {
              // A field equal to 8 adds nothing to the key. Mornings of 6 and afternoons of 3 give
              // 60000 + 3000 = 63000; with both at 8 the key stays 0 and the cell is marked empty.
              int32_t v = 0;
              if (c.MaxMatinsTravailles != 8)
                  v += static_cast<int32_t>(c.MaxMatinsTravailles) * 10000;
              if (c.MaxApresMidisTravailles != 8)
                  v += static_cast<int32_t>(c.MaxApresMidisTravailles) * 1000;
              return Cellule(TexteMaxDemiJourneesClasseCourante(), v, 1, false, v == 0);
          },
          nullptr, {}, E::Choix},
        C{{"ColClasseTravDemi", Tige("TravDemi"), Commune},
          [](const TClasse& c, uint32_t, bool) {
              // The cell has no text: its state is in the value, 1 when the field is 0 and 0
              // otherwise. The inversion puts the classes that have the field set first, and the
              // others count as empty.
              const int32_t v = c.TravailEnDemiJournee == 0 ? 1 : 0;
              return Cellule({}, v, 0, false, v == 1);
          },
          nullptr, {}, E::Choix},
        C{{"ColClasseNomDivisionGEP", Tige("NomDivisionGEP"), Commune},
          [](const TClasse&, uint32_t, bool) { return CelluleTexte(NomDivisionGEPClasseCourante()); }, nullptr, {}},
        C{{"ColClasseEtablissement", Tige("NomEtablissement"), Commune, 42, true},
          [](const TClasse& c, uint32_t, bool) { return CelluleTexte(EtablissementCl(c.Etablissement)); }, nullptr,
          V{23, "FicListeClasseHintEtablissement", nullptr, nullptr, P::PlusieursEtablissements}, E::Choix},
        C{{"ColClassePublicationImp", Tige("PublicationImp"), Commune, 42, false},
          [](const TClasse&, uint32_t classe, bool) { return PublicationCl(GenreClasse, classe); },
          [](const TPartieDeClasse&, uint32_t partie) { return PublicationCl(GenrePartie, partie); },
          V{24, "FicListeRessourceHintPublicationImp"}},
    };
#undef Tige
}


// The cell of the current class, and of the current part, from the column's row.
CelluleClasse CelluleDeClasse(const TypeContenuListeClasses& contenu, uint8_t colonne)
{
    // Uses the class that is already current and reads nothing again, so the caller must have
    // placed the tables, by AccederElementDeLigneClasse for example. An unknown column or one
    // without class function gives an empty read-only cell.
    const TColonneClasse* c = LigneDeColonne(ColonnesClasses(), colonne);
    if (c == nullptr || c->Classe == nullptr)
        return Cellule({}, 0, 0, true, false);
    return c->Classe(*ClasseCl(), NumeroCourantDe(ClasseCl()), (contenu.Options & OptionsListeClasses::Niveaux) != 0);
}

CelluleClasse CelluleDePartie(uint8_t colonne)
{
    // The counterpart for parts, with the same condition: the part must be the current record.
    // Columns that describe only classes, such as the level or the family, have no part function
    // and come out blank here.
    const TColonneClasse* c = LigneDeColonne(ColonnesClasses(), colonne);
    if (c == nullptr || c->Partie == nullptr)
        return Cellule({}, 0, 0, true, false);
    return c->Partie(*PartieCl(), NumeroCourantDe(PartieCl()));
}

// The one text of a level row.
std::string TexteLigneNiveau(const LigneListeClasses& l)
{
    // The needs are added only when there are some and the hook does not mask them; the plural key
    // is taken from 2 classes on. A level without label gets a translated text in its place, while
    // its sort key stays that of an empty label.
    const std::string libelle = LibelleNiveau(l.Niveau);
    const auto& masques = CrochetsDeLaListeClasses().BesoinsMasques;
    std::string besoins;
    if (!(masques && masques()) && l.ClassesNecessaires > 0)
        besoins = TraduireCleFormat(l.ClassesNecessaires > 1 ? "FicPreparationListeClasseBesoinsClasses"
                                                              : "FicPreparationListeClasseBesoinsClasse",
                                    {int32_t(l.ClassesNecessaires)});
    return TraduireCleFormat("FicPreparationListeClasseBesoinsNiveau_SDS",
                             {libelle.empty() ? TraduireCle("FicPreparationListeClasseSansNiveau") : libelle,
                              int32_t(l.EffectifPrevu), besoins});
}

// The sort key of a row from its cell, asked of the row model once per sort.
void CleDeTri(LigneListeClasses& ligne, const CelluleClasse& cellule)
{
    // A level row gets the value and text that its classes get from the level column: for "6", the
    // value -7 and the text "6" on both. The class position then separates them, 0 for the level
    // row, so the heading comes before its classes.
    if (ligne.Sorte == SorteLigneClasse::Niveau) {
        const std::string libelle = LibelleNiveau(ligne.Niveau);
        EcrireTexteTriCl(ligne, libelle);
        ligne.ValeurTri = libelle.empty() ? SansNiveauCl : ~NombreDuLibelle(libelle);
        ligne.OrdreClasse = ligne.OrdrePartition = 0;
        ligne.OrdrePartie = 1;
        return;
    }
    const uint32_t classe = ligne.Element & 0xFFFF;
    // A new row ignores the content of its cell, so it does not move while its cells are being
    // filled in. New rows are told apart by the class position alone until
    // ReclasserNouvellesLignesClasses clears their mark.
    if (ligne.Nouvelle != 0) {
        EcrireTexteTriCl(ligne, {});
        ligne.ValeurTri = 0;
    } else {
        EcrireTexteTriCl(ligne, cellule.Texte);
        ligne.ValeurTri = cellule.Valeur;
    }
    // The position in the name index breaks ties: classes with the same value and text in the
    // sorted column follow the order of their names. Partition and part stay 0, which keeps the
    // class row in front of its parts.
    ligne.OrdreClasse = XiPositionDeArticle(ClasseCl(), classe, IndexNomClasses);
    ligne.OrdrePartition = ligne.OrdrePartie = 0;
}

// A part is added only under a class row already present, so a class left out by a filter keeps
// its parts out too. It returns false as well for a code that cannot be made and for a part that
// already has a row. Class rows must therefore be added before the parts.
bool AjouterLignePartieCl(TypeContenuListeClasses& c, uint32_t partie)
{
    LigneListeClasses* h = c.Lignes;
    const uint32_t classe = ClasseDePartie(partie);
    const uint32_t code = CodeClasse(classe, partie);
    if (code == 0 || !ChercherLigneCl(h, CodeClasse(classe, 0)))
        return false;
    // The class row is copied because the next lookup uses the same buffer. Writing it back gives
    // the part its class's level, new-row mark and activity; only the kind and the code are then
    // replaced.
    LigneListeClasses l = *h;
    if (ChercherLigneCl(h, code))
        return false;
    *h = l;
    h->Sorte = SorteLigneClasse::Partie;
    h->Element = code;
    return XiAjouter(h);
}

// Without the hook the list is left as it came, so callers initialise it first and then see an
// empty selection.
void SelectionCl(uint8_t liste, TListeCardinaux& selection)
{
    if (const auto& s = CrochetsDeLaListeClasses().Selection)
        s(liste, selection);
}

// The sorter of the class lists: the screen content re-sorted on its column.
bool TrierContenuCl(uint8_t liste, uint8_t colonne)
{
    return TrierContenuDuGenre(liste, ContenuListeClasses, ContenuImpressionClasses, colonne, TrierContenuListeClasses);
}

int32_t DemanderCl(const std::string& texte, const std::string& titre, int32_t boutons, int32_t genre = 0)
{
    return AfficherMessage(true, texte, titre, true, 0, boutons, genre);
}
// Unless toujours is set, a user who has turned confirmations off gets true at once, without a
// dialog. Code after it must therefore treat true as permission to go on, not as proof that a
// question was answered. Deletions do not pass through here.
bool DemanderOuiNon(const std::string& texte, bool toujours)
{
    if (!toujours && !PreferencesUtilisateur().AfficherConfirmations)
        return true;
    return DemanderCl(texte, "", BoutonsMessage::Oui | BoutonsMessage::Non) == ResultatMessage::Oui;
}

} // namespace aff_classes

using namespace aff_classes;

const std::vector<TColonneClasse>& ColonnesClasses()
{
    return TableColonnesConstruite(GColonnesCl, ConstruireColonnesCl);
}

CelluleClasse TModeleLignesClasses::Cellule(uint32_t code, uint8_t colonne, bool niveaux) const
{
    const TColonneClasse* c = Colonne(colonne);
    // The low half of the code is the class and the high half the part: 0x00030007 is part 3 of
    // class 7, and a high half of 0 is the class itself.
    const uint32_t classe = code & 0xFFFF, partie = code >> 16;
    TClasse* tc = ClasseCl();
    if (c == nullptr)
        return aff_classes::Cellule({}, 0, 0, true, false);
    if (tc == nullptr || classe == 0)
        return {};
    // Both tables are moved to read the cell and are put back on every return, so a cell can be
    // asked for while another class is being worked on.
    GardePointeursClasses garde;
    if (!XiLireArticle(tc, classe))
        return {};
    if (partie == 0)
        return c->Classe != nullptr ? c->Classe(*tc, classe, niveaux) : aff_classes::Cellule({}, 0, 0, true, false);
    TPartieDeClasse* tp = PartieCl();
    if (tp == nullptr || !XiLireArticle(tp, partie))
        return {};
    return c->Partie != nullptr ? c->Partie(*tp, partie) : aff_classes::Cellule({}, 0, 0, true, false);
}

bool TModeleLignesClasses::CelluleDeLigne(const LigneListeClasses& ligne, uint8_t colonne, bool niveaux,
                                          CelluleClasse& cellule) const
{
    // Level rows are dealt with before any table is read: the low half of their code is 0xFFFF, a
    // mark and not a class number.
    if (ligne.Sorte == SorteLigneClasse::Niveau) {
        cellule = aff_classes::Cellule(TexteLigneNiveau(ligne), 0, 0, false, false);
        return true;
    }
    TClasse* tc = ClasseCl();
    const uint32_t classe = ligne.Element & 0xFFFF, partie = ligne.Element >> 16;
    if (tc == nullptr)
        return false;
    GardePointeursClasses garde;
    // False means that the class or part of the row can no longer be read, and the caller's cell
    // is then left untouched. An unknown column is not a failure: it gives true with an empty
    // read-only cell.
    if (!XiLireArticle(tc, classe))
        return false;
    const TColonneClasse* c = Colonne(colonne);
    if (ligne.Sorte != SorteLigneClasse::Partie) {
        cellule = c != nullptr && c->Classe != nullptr ? c->Classe(*tc, classe, niveaux)
                                                       : aff_classes::Cellule({}, 0, 0, true, false);
        return true;
    }
    TPartieDeClasse* tp = PartieCl();
    if (tp == nullptr || !XiLireArticle(tp, partie))
        return false;
    cellule = c != nullptr && c->Partie != nullptr ? c->Partie(*tp, partie) : aff_classes::Cellule({}, 0, 0, true, false);
    return true;
}

TCouleurCelluleClasse TModeleLignesClasses::Couleur(const LigneListeClasses& ligne, uint8_t colonne,
                                                    const CelluleClasse& cellule, uint16_t options) const
{
    TCouleurCelluleClasse couleur;
    if (ligne.Sorte == SorteLigneClasse::Niveau) {
        couleur.FondNormal = couleur.Gras = true;
        return couleur;
    }
    couleur.FondNormal =
        cellule.LectureSeule || (options & OptionsListeClasses::LectureSeule) != 0 || ligne.ActiveDansPeriode == 0;
    if (ligne.Sorte == SorteLigneClasse::Classe) {
        // A bold name tells that the class has parts that are not unfolded at the moment; once
        // they are shown as rows of their own, the bold goes.
        couleur.Gras = colonne == ColonneClasse::Nom && (options & OptionsListeClasses::NomsEnGras) != 0 &&
                       !DeploiementClasses && NombrePartiesDeLaClasse(ligne.Element & 0xFFFF) > 0;
        // The rate column stores its rate negated, hence the minus sign: a value of -120 is a rate
        // of 120 and raises the alert, while -100 does not. A rate shown as "XXX" passes the test
        // too.
        couleur.Alerte = colonne == ColonneClasse::TauxOccupation && -cellule.Valeur > 100;
        return couleur;
    }
    const uint32_t partie = ligne.Element >> 16;
    if (colonne == ColonneClasse::Nom) {
        auto* t = cadre::Article<TPartition>(TablePartition);
        const uint32_t teinte = SurArticleLu(t, PartitionDePartie(partie), uint32_t{0}, [&] { return t->CouleurParties; });
        couleur.Marque = teinte == 0xFFFF80 ? 0xFF00FF : 0x00FF00;
    }
    if (colonne == ColonneClasse::HS) {
        auto* p = PartieCl();
        couleur.HorsEnseignement = SurArticleLu(p, partie, false, [&] { return p->HorsEnseignement != 0; });
    }
    return couleur;
}

TEditeurClasse TModeleLignesClasses::Editeur(uint8_t colonne) const
{
    const TColonneClasse* c = Colonne(colonne);
    return c != nullptr ? c->Editeur : TEditeurClasse::Aucun;
}

TEditeurClasse TModeleLignesClasses::Editeur(const LigneListeClasses& ligne, uint8_t colonne) const
{
    const TEditeurClasse editeur = Editeur(colonne);
    if (ligne.Sorte == SorteLigneClasse::Niveau)
        return TEditeurClasse::Aucun;
    // Choices and information belong to the class, so their editors are refused on part rows. The
    // HS column is the reverse: it can be edited on a part and not on a class. The name and
    // headcount editors are left out of this test and open on both kinds of row.
    if (editeur == TEditeurClasse::Infos || editeur == TEditeurClasse::Choix) {
        const bool surLaPartie = colonne == ColonneClasse::HS;
        if ((ligne.Sorte == SorteLigneClasse::Partie) != surLaPartie)
            return TEditeurClasse::Aucun;
    }
    return editeur;
}

const TModeleLignesClasses& ModeleLignesClasses() { return ModeleUniqueDuGenre<TModeleLignesClasses>(); }

CrochetsListeClasses& CrochetsDeLaListeClasses()
{
    // One set of hooks for the whole program, made at the first call. A hook may never have been
    // filled in, so test it before calling it; each use in this code has a stated outcome for an
    // empty one.
    static CrochetsListeClasses crochets;
    return crochets;
}

// ---- Element codes ----------------------------------------------------------------------------------

uint32_t CodeClasse(uint32_t classe, uint32_t partie)
{
    // Both numbers must fit their half of the code. A build with assertions stops here; otherwise
    // the user gets an alert and the code is 0, which callers must test and must not put in a row
    // or a selection.
    if (classe > MaxNumeroCodeClasse || partie > MaxNumeroCodeClasse) {
        // A code cut to 16 bits would name another record.
        assert(!"numéro d'enregistrement hors des 16 bits d'un code de classe");
        AfficherMessage(true, TraduireCle("WinAffClasseNumeroTropGrand"), "", true, 0, BoutonsMessage::OK,
                        GenreMessage::Alerte);
        return 0;
    }
    // The part takes the high half: class 7 alone gives 7, and its part 3 gives 3 * 65536 + 7 =
    // 196615. Any code above 0xFFFF therefore carries a part, or a level when its low half is
    // 0xFFFF.
    return partie << 16 | classe;
}

bool CodeElementClasse(uint32_t ressource, uint8_t genreRessource, uint32_t element, uint8_t genreElement,
                       uint32_t& code)
{
    // Accepts a class paired with itself, or a class paired with a part. It does not look up
    // whether the part belongs to that class. The code is set to 0 first, so a refused pair leaves
    // no old value behind.
    code = 0;
    if (genreRessource != GenreClasse ||
        !((genreElement == GenreClasse && element == ressource) || genreElement == GenrePartie))
        return false;
    code = CodeClasse(ressource, genreElement == GenrePartie ? element : 0);
    return code != 0;
}

bool DecoderElementClasse(uint32_t code, uint32_t& ressource, uint8_t& genreRessource, uint8_t& genreElement,
                          uint32_t& element)
{
    // The reverse of CodeElementClasse: 196615 gives class 7 as the resource and part 3 as the
    // element, while 7 gives class 7 as both. The result is true for any code, so it says nothing
    // about the record existing.
    ressource = code & 0xFFFF;
    genreRessource = GenreClasse;
    if (code > 0xFFFF) {
        element = code >> 16;
        genreElement = GenrePartie;
    } else {
        element = ressource;
        genreElement = GenreClasse;
    }
    return true;
}

// ---- Content ----------------------------------------------------------------------------------------

uint16_t NormaliserOptionsClasses(uint16_t options)
{
    return NormaliserOptionsListe(options, BitsOptionsCl, DeploiementClasses);
}

void LibererContenuListeClasses(TypeContenuListeClasses& contenu) { LibererLignes(contenu.Lignes); }

// Takes the current class, applies the filters of the content's options, and adds a row unless one
// with the same code is there. Each early return leaves the content as it was.
// RemplirContenuListeClasses and CreerClasseDeLaListe both rely on it and must have the class read
// before the call.
void AjouterLigneClasseCourante(TypeContenuListeClasses& contenu)
{
    using namespace OptionsListeClasses;
    TClasse* c = ClasseCl();
    LigneListeClasses* h = contenu.Lignes;
    const uint32_t classe = NumeroCourantDe(c);
    if (h == nullptr || classe == 0)
        return;
    if ((contenu.Options & Extraites) != 0 && c->EstExtraite == 0)
        return;
    if ((contenu.Options & Toutes) != 0 && classe == ClasseSansNom())
        return;
    if ((contenu.Options & OptionsListeClasses::EtablissementCourant) != 0 && c->Etablissement != ::EtablissementCourant())
        return;
    const uint32_t code = CodeClasse(classe, 0);
    if (code == 0 || ChercherLigneCl(h, code))
        return;
    // The row starts from zeros, so its sort text and value are defined even if no sort fills
    // them. Without a computed sort, rows then fall back on the class position, the order of the
    // names.
    std::memset(h, 0, sizeof *h);
    h->Sorte = SorteLigneClasse::Classe;
    h->Element = code;
    h->Niveau = c->Niveau;
    h->Nouvelle = contenu.NouvellesLignes;
    // When the activity in the period is not asked for, the row counts as active. This matters
    // beyond the display: inactive rows are greyed and are passed over when moving to the next
    // cell to fill.
    h->ActiveDansPeriode = (contenu.Options & ActiviteDansPeriode) == 0 ||
                                   PeriodeCouranteDansCalendrierRessource(GenreClasse, classe)
                               ? 1
                               : 0;
    h->OrdreClasse = XiPositionDeArticle(c, classe, IndexNomClasses);
    XiAjouter(h);
    // The work above may have moved the class table, so the class is read again and the caller
    // finds it current as before.
    XiLireArticle(c, classe);
}

void RemplirContenuListeClasses(TypeContenuListeClasses& contenu, uint8_t colonne, uint16_t options)
{
    using namespace OptionsListeClasses;
    // The old rows are released before anything else, so a content can be filled again and again.
    // The new-row mark is cleared too: rows added by a fill are ordinary ones.
    LibererContenuListeClasses(contenu);
    contenu.NouvellesLignes = 0;
    contenu.Options = NormaliserOptionsClasses(options);
    CreerLignesCl(contenu);
    TClasse* c = ClasseCl();
    if (c != nullptr) {
        GardePointeursClasses garde;
        const uint16_t source = contenu.Options & (Selection | SecondeSelection);
        TListeCardinaux liste;
        InitialiserListeCardinaux(liste);
        if (source != 0) {
            // One bit set means one list: Selection asks for list 1, SecondeSelection for list 2.
            // With neither, the classes are walked in name order and AjouterLigneClasseCourante
            // sorts out which ones to keep.
            SelectionCl(source == Selection ? 1 : 2, liste);
            for (uint32_t i = 0; i < liste.Nombre; ++i) {
                const uint32_t code = liste.Elements[i];
                if (!XiLireArticle(c, code & 0xFFFF))
                    continue;
                AjouterLigneClasseCourante(contenu);
                // The class row goes in first because the part is built from it. A selection can
                // be older than the data, so the part must still exist and still belong to the
                // class named in the code.
                if (code > 0xFFFF && PartieDeClasseExiste(code >> 16) && ClasseDePartie(code >> 16) == (code & 0xFFFF))
                    AjouterLignePartieCl(contenu, code >> 16);
            }
        } else
            for (uint32_t n : cadre::NumerosDansIndex(TableClasse, IndexNomClasses))
                if (XiLireArticle(c, n))
                    AjouterLigneClasseCourante(contenu);
        LibererListeCardinaux(liste);

        if ((contenu.Options & Niveaux) != 0) {
            std::map<uint32_t, uint32_t> besoins; // level -> classes needed
            if (const auto& p = CrochetsDeLaListeClasses().ParcourirBesoinsNiveaux)
                p([&](uint32_t niveau, uint32_t classes) {
                    // The hook may name a level more than once; the largest need is kept, so 2
                    // then 3 gives 3. Levels that need no class are left out here and get a row
                    // only if a listed class belongs to them.
                    if (classes != 0)
                        besoins[niveau] = std::max(besoins[niveau], classes);
                });
            LigneListeClasses* h = contenu.Lignes;
            std::set<uint32_t> niveaux;
            // The level rows come from two sources: levels with a need, even if no class is listed
            // there, and levels of the class rows just added. The set keeps each once.
            for (const auto& [n, _] : besoins)
                niveaux.insert(n);
            for (uint32_t l : cadre::NumerosDansIndex(h, 0))
                if (XiLireArticle(h, l) && h->Sorte == SorteLigneClasse::Classe)
                    niveaux.insert(uint32_t{h->Niveau});
            for (uint32_t niveau : niveaux) {
                LigneListeClasses l{};
                l.Sorte = SorteLigneClasse::Niveau;
                // A level row uses 0xFFFF as its class and the level as its part: level 4 gives 4
                // * 65536 + 65535 = 327679. Other code recognises it by that low half, as
                // InfoFantomeClasses does, or by its kind. A level whose number does not fit is
                // skipped.
                l.Element = CodeClasse(0xFFFF, niveau);
                if (l.Element == 0)
                    continue;
                l.Niveau = niveau;
                l.ActiveDansPeriode = 1;
                l.ClassesNecessaires = besoins.count(niveau) != 0 ? besoins[niveau] : 0;
                if (const auto& e = CrochetsDeLaListeClasses().EffectifPrevuNiveau)
                    l.EffectifPrevu = e(niveau);
                // The count and the sum run over the whole class table, not over the rows shown,
                // so a filter on the list does not change the figures of a level. A negative
                // headcount counts as 0.
                for (uint32_t n : cadre::NumerosDansIndex(TableClasse, 0))
                    if (XiLireArticle(c, n) && c->Niveau == niveau) {
                        ++l.NombreClasses;
                        l.SommeEffectifs += static_cast<uint32_t>(std::max(int32_t{c->Effectif}, 0));
                    }
                if (LibelleNiveau(niveau).empty() && l.NombreClasses > 0)
                    --l.NombreClasses; // the placeholder class
                *h = l;
                XiAjouter(h);
            }
        }
        // Parts come once the class rows are complete, and a part whose class has no row is
        // refused. A part already added from a selection is recognised by its code and not
        // doubled.
        if ((contenu.Options & Parties) != 0)
            for (uint32_t p : cadre::NumerosDansIndex(TablePartieDeClasse, IndexNomParties))
                AjouterLignePartieCl(contenu, p);
    }
    // Sorting comes after the last row is added, because the parts take their keys from their
    // class rows. The final step then works on rows already in their display order.
    TrierContenuListeClasses(contenu, colonne);
    FinirRemplissageListe(contenu, options, BitsOptionsCl, IndexLignesClasses::Affichage,
                          &LigneListeClasses::ActiveDansPeriode, [&] { return LigneClasseDansSelection(contenu); });
}

void CopierContenuListeClasses(const TypeContenuListeClasses& contenu, TypeContenuListeClasses& copie)
{
    CopierContenuEtLignes(contenu, copie);
}

void TrierContenuListeClasses(TypeContenuListeClasses& contenu, uint8_t colonne)
{
    // With level rows the sort is forced onto the level column, whatever column was asked for;
    // otherwise classes would leave their level. The column is recorded even when the function
    // returns early, so the content still tells what it is sorted on.
    contenu.Colonne = (contenu.Options & OptionsListeClasses::Niveaux) != 0 ? ColonneClasse::Niv : colonne;
    LigneListeClasses* h = contenu.Lignes;
    if (h == nullptr || (contenu.Options & OptionsListeClasses::TriCalcule) == 0 || ClasseCl() == nullptr)
        return;
    GardePointeursClasses garde;
    const TModeleLignesClasses& modele = ModeleLignesClasses();
    const bool niveaux = (contenu.Options & OptionsListeClasses::Niveaux) != 0;
    // Classes and levels first, so that the parts copy their class's key.
    RecrireLignes(h, 2, [&](int passe, LigneListeClasses& ligne) {
        // Pass 0 takes the classes and levels, pass 1 the parts. Returning false leaves the row as
        // it is, which also happens to a class or level whose cell cannot be read: it keeps its
        // former key.
        if ((ligne.Sorte == SorteLigneClasse::Partie) != (passe == 1))
            return false;
        if (ligne.Sorte != SorteLigneClasse::Partie) {
            CelluleClasse cellule;
            if (!modele.CelluleDeLigne(ligne, contenu.Colonne, niveaux, cellule))
                return false;
            CleDeTri(ligne, cellule);
            return true;
        }
        const uint32_t partie = ligne.Element >> 16;
        // The search puts h on the class row while ligne remains the part being rewritten. The
        // part takes its class's value, text and class position, so it stays beneath its class
        // whatever column is sorted.
        if (!ChercherLigneCl(h, ligne.Element & 0xFFFF))
            return false;
        ligne.ValeurTri = h->ValeurTri;
        std::memcpy(ligne.TexteTri, h->TexteTri, sizeof ligne.TexteTri);
        ligne.OrdreClasse = h->OrdreClasse;
        // Within a class, parts are grouped by partition and then by their position in the name
        // index, so two partitions of the same class do not mix.
        ligne.OrdrePartition = XiPositionDeArticle(PartitionCl(), PartitionDePartie(partie), IndexNomPartitions);
        ligne.OrdrePartie = XiPositionDeArticle(PartieCl(), partie, IndexNomParties);
        return true;
    });
}

// Removes the rows whose record is gone, without adding or re-sorting any. Level rows are kept
// even when their last class goes; only a new fill recomputes them.
void MettreAJourContenuListeClasses(TypeContenuListeClasses& contenu)
{
    LigneListeClasses* h = contenu.Lignes;
    if (h == nullptr)
        return;
    GardePointeursClasses garde;
    // Class rows first, so that a part sees whether its class row went.
    EpurerLignes(h, 0, 2, [h](int passe) {
        const uint32_t code = h->Element;
        if (h->Sorte == SorteLigneClasse::Classe)
            return passe == 1 || ClasseExiste(code & 0xFFFF);
        // A part needs its own record and its class's row. The first pass has already removed the
        // dead classes, so the parts of a deleted class go here. The code was copied beforehand
        // because the lookup moves h to another row.
        if (h->Sorte == SorteLigneClasse::Partie && passe == 1)
            return PartieDeClasseExiste(code >> 16) && ChercherLigneCl(h, code & 0xFFFF);
        return true;
    });
}

// Affects only rows added from now on: AjouterLigneClasseCourante copies this mark into each of
// them, and the display index looks at it first.
void MarquerNouvellesLignesClasses(TypeContenuListeClasses& contenu) { contenu.NouvellesLignes = 1; }

void ReclasserNouvellesLignesClasses(TypeContenuListeClasses& contenu)
{
    // Nothing more is done when there was no new row to forget. Otherwise the rows lose their mark
    // and must take their true place in the order.
    if (!OublierLignesNouvelles(contenu.NouvellesLignes, contenu.Lignes,
                                [](LigneListeClasses& l) -> uint8_t& { return l.Nouvelle; }))
        return;
    // With level rows the figures of the levels depend on the classes, so the lists are refreshed
    // as a whole. Without them a sort is enough, and it is only noted as pending for
    // TerminerEditionClasses to carry out.
    if ((contenu.Options & OptionsListeClasses::Niveaux) != 0)
        ActualiserAffichagesListes(1);
    else
        EtatTriListes().TriClassesEnAttente = true;
}

void TerminerEditionClasses()
{
    // This must come before the test, since it may itself set the pending sort. A sort left
    // pending by another edit, such as a change of main teacher, is also carried out here.
    ReclasserNouvellesLignesClasses(ContenuListeClasses);
    if (EtatTriListes().TriClassesEnAttente)
        TrierListeClasses(0, true, true);
}

// The statistics table is walked by its own readers, which put it back themselves.
GardePointeursClasses::GardePointeursClasses()
    : TGardeArticlesCourants({&TableClasse, &TablePartieDeClasse, &TablePartition})
{
}

// Puts the class table, and the part table for a part row, on the records of the current row; the
// cell functions that read nothing again depend on it. A level row has no record of its own, so it
// succeeds without moving a table. False means that a record could not be read.
bool AccederElementDeLigneClasse(TypeContenuListeClasses& contenu)
{
    LigneListeClasses* h = contenu.Lignes;
    if (h == nullptr || XiNumeroCourant(h) == 0 || ClasseCl() == nullptr)
        return false;
    if (h->Sorte == SorteLigneClasse::Niveau)
        return true;
    if (!XiLireArticle(ClasseCl(), h->Element & 0xFFFF))
        return false;
    if (h->Sorte == SorteLigneClasse::Partie)
        return PartieCl() != nullptr && XiLireArticle(PartieCl(), h->Element >> 16);
    return true;
}

bool AccederLigneClasse(TypeContenuListeClasses& contenu, uint32_t position)
{
    return contenu.Lignes != nullptr && XiAllerALaPosition(contenu.Lignes, IndexLignesClasses::Affichage, position) &&
           AccederElementDeLigneClasse(contenu);
}

// Tests the current row of the content, not a position, so the row must be reached first. Contents
// whose options name no selection list give false.
bool LigneClasseDansSelection(const TypeContenuListeClasses& contenu)
{
    const uint8_t liste = ListeDeSelection(contenu.Options, BitsOptionsCl);
    return contenu.Lignes != nullptr && liste != 0 && CodeDansSelection(contenu.Lignes->Element, liste, SelectionCl);
}

// Looks for the typed text in the sort text of the rows, hence in the column the list is sorted
// on. A part carries the text of its class, so a match on a part is moved to the class row, and
// fails if that row is not there.
uint32_t ChercherLigneClasse(std::string_view texte)
{
    // A part's row shows its class's.
    return PositionDuTexteTapeActif(
        ContenuListeClasses.Lignes, IndexLignesClasses::Recherche, IndexLignesClasses::Affichage,
        &LigneListeClasses::ActiveDansPeriode, [&](LigneListeClasses& l) { EcrireTexteTriCl(l, std::string(texte)); },
        [](LigneListeClasses& l) { return l.Sorte != SorteLigneClasse::Partie || ChercherLigneCl(&l, l.Element & 0xFFFF); });
}

uint32_t NombreLignesClasses(const TypeContenuListeClasses& contenu) { return LignesCl::Nombre(contenu.Lignes); }

bool LigneClasseALaPosition(const TypeContenuListeClasses& contenu, uint32_t position, LigneListeClasses& ligne)
{
    return CopierLigneALaPosition(contenu.Lignes, position, IndexLignesClasses::Affichage, ligne);
}

uint32_t ElementALaPositionClasses(const TypeContenuListeClasses& contenu, uint32_t position)
{
    return LignesCl::CodeALaPosition(contenu.Lignes, position);
}
uint32_t PositionElementClasses(const TypeContenuListeClasses& contenu, uint32_t code)
{
    return LignesCl::PositionDuCode(contenu.Lignes, code);
}

CelluleClasse CelluleLigneClasses(TypeContenuListeClasses& contenu, uint8_t colonne, bool relire)
{
    LigneListeClasses* h = contenu.Lignes;
    if (h == nullptr || XiNumeroCourant(h) == 0 || ClasseCl() == nullptr)
        return {};
    // With relire the records are read from the codes of the row and the tables put back. Without
    // it the cell is taken from the current records, which is quicker but correct only straight
    // after AccederElementDeLigneClasse. If the reading fails, the default cell is returned.
    if (relire) {
        CelluleClasse cellule;
        ModeleLignesClasses().CelluleDeLigne(*h, colonne, (contenu.Options & OptionsListeClasses::Niveaux) != 0,
                                             cellule);
        return cellule;
    }
    switch (h->Sorte) {
    case SorteLigneClasse::Niveau: return Cellule(TexteLigneNiveau(*h), 0, 0, false, false);
    case SorteLigneClasse::Partie: return CelluleDePartie(colonne);
    default: return CelluleDeClasse(contenu, colonne);
    }
}

CelluleClasse CelluleLigneClassesAPosition(TypeContenuListeClasses& contenu, uint32_t position, uint8_t colonne)
{
    // A position without row gives a cell marked empty. The search for the next cell to fill does
    // not stop there even so, because it also requires a row at that position.
    const CelluleClasse manquante = Cellule({}, 0, 0, false, true);
    if (contenu.Lignes == nullptr)
        return manquante;
    // The rows are moved to reach the position and put back afterwards, so this can be called
    // while the list is being walked. The class tables have not followed the move, hence the
    // reading from the codes.
    XiPositionGuard garde(contenu.Lignes);
    if (!XiAllerALaPosition(contenu.Lignes, IndexLignesClasses::Affichage, position))
        return manquante;
    return CelluleLigneClasses(contenu, colonne, true);
}

void CodesDesLignesClasses(const TypeContenuListeClasses& contenu, const std::vector<uint32_t>& positions,
                           TListeCardinaux& codes)
{
    ReinitialiserListeCardinaux(codes);
    LigneListeClasses* h = contenu.Lignes;
    if (h == nullptr)
        return;
    // A level row stands for what it groups: its own code is not given out, and its level is kept
    // aside to be replaced by its rows. Selecting the row of level 4 gives the codes of the
    // classes and parts listed under it.
    std::set<uint32_t> niveaux;
    for (uint32_t position : positions) {
        LigneListeClasses l{};
        if (!LigneClasseALaPosition(contenu, position, l))
            continue;
        if (l.Sorte == SorteLigneClasse::Niveau)
            niveaux.insert(uint32_t{l.Niveau});
        else
            AjouterDansListeTrieeSansDoublon(l.Element, codes);
    }
    if (niveaux.empty())
        return;
    // Part rows carry the level copied from their class row, so this walk picks them up with the
    // classes. Only rows of this content are taken, not other classes of the same level. The
    // ordered insertion drops codes already taken from a selected row.
    XiPositionGuard garde(h);
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
        if (h->Sorte != SorteLigneClasse::Niveau && niveaux.count(uint32_t{h->Niveau}) != 0)
            AjouterDansListeTrieeSansDoublon(h->Element, codes);
}

std::vector<uint32_t> ClassesAffichees(const TypeContenuListeClasses& contenu)
{
    return ValeursDesLignes(
        contenu.Lignes, [](const LigneListeClasses& l) { return l.Sorte == SorteLigneClasse::Classe; },
        [](const LigneListeClasses& l) { return l.Element & 0xFFFF; });
}

// Fills a temporary content with all classes, so the result follows the same filters and name
// order as the screen without disturbing it. Positions run from 1 to the number of rows, and the
// rows must be released before returning.
std::vector<uint32_t> ToutesLesClassesListees()
{
    TypeContenuListeClasses temporaire;
    RemplirContenuListeClasses(temporaire, ColonneClasse::Nom, OptionsListeClasses::Toutes);
    std::vector<uint32_t> classes;
    for (uint32_t i = 1; i <= NombreLignesClasses(temporaire); ++i) {
        LigneListeClasses l{};
        if (LigneClasseALaPosition(temporaire, i, l) && l.Sorte == SorteLigneClasse::Classe)
            classes.push_back(l.Element & 0xFFFF);
    }
    LibererContenuListeClasses(temporaire);
    return classes;
}

int32_t DecalageEditionSuivanteClasses(TypeContenuListeClasses& contenu, uint32_t position, uint8_t colonne)
{
    LigneListeClasses edite{};
    if (!LigneClasseALaPosition(contenu, position, edite))
        return 0;
    // The next stop must be of the same kind as the row edited, active in the period and empty in
    // this column; editing a class therefore does not lead into a part. A position without row
    // gives 0 before any search.
    return DecalageVersCelluleVide(position, NombreLignesClasses(contenu), [&](uint32_t p) {
        LigneListeClasses l{};
        return LigneClasseALaPosition(contenu, p, l) && l.ActiveDansPeriode != 0 && l.Sorte == edite.Sorte &&
               CelluleLigneClassesAPosition(contenu, p, colonne).Vide;
    });
}

std::string InfoFantomeClasses()
{
    TListeCardinaux s;
    InitialiserListeCardinaux(s);
    SelectionCl(1, s);
    std::string texte;
    if (s.Nombre == 1) {
        const uint32_t code = s.Elements[0];
        // The level test must come first: level 4 has the code 327679, which would pass for a part
        // in the next test, and level 0 has 65535, which would pass for a class. A selected level
        // gives no text.
        if ((code & 0xFFFF) == 0xFFFF)
            texte.clear();
        else if (code > 0xFFFF)
            texte = NomPartie(code >> 16, 0);
        else
            texte = NomClasse(code);
    } else if (s.Nombre > 1)
        texte = TraduireCle("FicPreparationListeClasseSelection");
    LibererListeCardinaux(s);
    return texte;
}

// ---- Class operations -------------------------------------------------------------------------------

bool CreationClasseAutorisee() { return !cadre::ModeConsultation(); }

bool FixerClasseCouranteExtraite(bool extraite)
{
    return FixerMarqueCourante(ClasseCl(), &TClasse::EstExtraite, extraite,
                               [] { return NumeroCourantDe(ClasseCl()) == ClasseSansNom(); });
}

bool FixerClasseExtraite(uint32_t classe, bool extraite)
{
    return SurArticleLu(ClasseCl(), classe, false, [&] { return FixerClasseCouranteExtraite(extraite); });
}

void ExtraireClasses(uint8_t mode)
{
    // The classes of the selection's codes (a part's code names its class).
    if (!ExtraireGenreSelonLeMode(
            ClasseCl(), &TClasse::EstExtraite, mode, [](TListeCardinaux& choisies) { SelectionCl(1, choisies); },
            [](uint32_t code) { return code & 0xFFFF; }, FixerClasseCouranteExtraite))
        return;
    if (const auto& r = CrochetsDeLaListeClasses().RafraichirClassesLibres)
        r();
    ActualiserAffichagesListes(1);
}

std::string MefsClasseCourante()
{
    const auto& f = CrochetsDeLaListeClasses().MefsClasse;
    const auto& prep = CrochetsDeLaListeClasses().PreparationServicesAffichee;
    const uint32_t classe = NumeroCourantDe(ClasseCl());
    return f && classe != 0 ? f(classe, prep && prep()) : std::string();
}

// The sub-family depends on the family the hook designates; with no family, no current class or no
// relation, the text is empty. The lookup makes the relation found current, which is why its field
// can be read straight after, under a guard that puts the table back.
std::string SousFamilleClasseCourante()
{
    const auto& f = CrochetsDeLaListeClasses().FamilleDuContexte;
    const uint32_t famille = f ? f() : 0;
    const uint32_t classe = NumeroCourantDe(ClasseCl());
    auto* r = cadre::Article<TRelationFamille>(TableRelationFamille);
    if (famille == 0 || classe == 0 || r == nullptr)
        return {};
    XiPositionGuard garde(r);
    return ChercherRelationFamille(famille, classe) ? NomSousFamille(r->SousFamille) : std::string();
}

// Over the full year the calendar of rank 1 is taken. Over a chosen period its own calendar is
// taken if it has exactly one; with none or several the choice would be arbitrary, so rank 1 is
// used again. The result is 0 when no such calendar exists.
uint32_t CalendrierPourNouvelleClasse()
{
    const auto deRang = [](uint32_t rang) -> uint32_t {
        auto* k = cadre::Article<TCalendrier>(TableCalendrier);
        if (k == nullptr)
            return 0;
        XiPositionGuard garde(k);
        return ChercherCalendrierDeRang(rang) ? XiNumeroCourant(k) : 0;
    };
    if (AnneeComplete())
        return deRang(1);
    TListeCardinaux calendriers;
    InitialiserListeCardinaux(calendriers);
    ListerCalendriersDePeriode(PeriodeChoisie(), calendriers);
    const uint32_t calendrier = calendriers.Nombre == 1 ? calendriers.Elements[0] : deRang(1);
    LibererListeCardinaux(calendriers);
    return calendrier;
}

uint32_t CalendrierCibleBascule(uint32_t calendrier)
{
    const uint32_t rang = calendrier != 0 ? RangDuCalendrier(calendrier) : 0;
    auto* k = cadre::Article<TCalendrier>(TableCalendrier);
    if (k == nullptr)
        return 0;
    XiPositionGuard garde(k);
    // An odd rank goes to 2 and anything else to 1: 1 gives 2, 2 gives 1 and 3 gives 2. A class
    // without calendar has rank 0 and goes to 1. The result is 0 if the target rank has no
    // calendar.
    return ChercherCalendrierDeRang(rang % 2 == 1 ? 2 : 1) ? XiNumeroCourant(k) : 0;
}

bool CreerClasseDeLaListe(std::string_view nom)
{
    if (!CreationClasseAutorisee() || !CreerClasse(nom))
        return false;
    const uint32_t calendrier = CalendrierPourNouvelleClasse();
    if (calendrier != 0)
        ModifierCalendrierClasseCourante(calendrier);
    // The order of these steps matters. The class is marked as extracted before its row is added,
    // or a list limited to extracted classes would refuse it. The content is marked before the
    // addition as well, so that the row takes the new-row mark.
    FixerClasseCouranteExtraite(true);
    MarquerNouvellesLignesClasses(ContenuListeClasses);
    AjouterLigneClasseCourante(ContenuListeClasses);
    TrierListeClasses(0, false, false);
    return true;
}

// ---- Deletion ---------------------------------------------------------------------------------------

namespace aff_classes {

// The message texts of a deletion, in their order.
constexpr const char* ClesSuppression[] = {
    "WinAffProfesseurSuppressionImpossible",
    "WinAffClasseConfirmationSuppressionUneClasse_S",
    "WinAffClasseConfirmationSuppressionUnePartieDeClasse_S",
    "WinAffClasseConfirmationSuppressionPlusieursClasses_D",
    "WinAffClasseConfirmationSuppressionAutresClasses_D",
    "WinAffClasseConfirmationSuppressionPlusieursPartiesDeClasses_D",
    "WinAffClasseConfirmationSuppressionAutresPartiesDeClasses_D",
    "WinAffClasseConfirmationSuppressionPlusieursClassesEtParties_D",
    "WinAffClasseConfirmationSuppressionAutresClassesEtParties_D",
    "WinAffClasseErreurSuppressionUneClasse_S",
    "WinAffClasseErreurSuppressionUnePartieDeClasse_S",
    "WinAffClasseErreurSuppressionPlusieursClasses_D",
    "WinAffClasseErreurSuppressionPlusieursPartiesDeClasses_D",
    "WinAffClasseErreurSuppressionPlusieursClassesEtParties_D",
};
// These values index the Textes of a deletion, which InitialiserSuppressionClasses fills from
// ClesSuppression in the same order. A key added to one must be added at the same place in the
// other.
enum : size_t {
    TitreRefus, ConfUneClasse, ConfUnePartie, ConfClasses, ConfAutresClasses, ConfParties, ConfAutresParties,
    ConfClassesParties, ConfAutresClassesParties, ErrUneClasse, ErrUnePartie, ErrClasses, ErrParties,
    ErrClassesParties
};


// The refusal text of a kind (classes or parts) from the reasons found.
std::string TexteRefus(const char* un, const char* plusieurs, const char* tous, uint32_t raisons, uint32_t refuses,
                       uint32_t restants, const std::string& nom, std::string (*texte)(uint8_t))
{
    // One refusal names the element. Several with others still to delete give the number refused
    // and the total: 2 refused and 3 left read 2 of 5. When nothing is left, the text speaks of
    // all of them and takes no number.
    if (refuses == 0)
        return {};
    std::vector<std::string> elements;
    // Each bit of the mask becomes one reason, in increasing order. The reasons are put into the
    // pattern first, and the name or the numbers are formatted into the result afterwards.
    for (uint8_t bit = 0; bit < 32; ++bit)
        if ((raisons & (1u << bit)) != 0)
            elements.push_back(texte(bit));
    if (refuses == 1)
        return Format(ListeComposee(ModelesReferencements(un, "_S"), elements), {nom});
    if (restants > 0)
        return Format(ListeComposee(ModelesReferencements(plusieurs, "_DD"), elements),
                      {int32_t(refuses), int32_t(refuses + restants)});
    return ListeComposee(ModelesReferencements(tous, ""), elements);
}

} // namespace aff_classes

std::string TexteReferenceClasse(uint8_t bit)
{
    switch (bit) {
    case BitUtilisationClasse::Cours: return TraduireCle("WinAffClasseRefClasseParRelationCoursRessourceDeCours");
    case BitUtilisationClasse::Cours2:
        return TraduireCle("WinAffClasseRefClasseParRelationCoursRessourceDeConseilDeClasse");
    case BitUtilisationClasse::PartieUtilisee:
        return TraduireCle("WinAffClasseRefClasseSuppressionPartieDeClasseImpossible");
    default: return {};
    }
}

std::string TexteReferencePartie(uint8_t bit)
{
    switch (bit) {
    case BitUtilisationPartieDeClasse::Cours: return TraduireCle("WinAffClasseRefPartieDeClasseParRelationCoursRessource");
    case BitUtilisationPartieDeClasse::PartitionAutomatique:
        return TraduireCle("WinAffClasseRefPartieDeClasseParPartitionSysteme");
    default: return {};
    }
}

uint32_t RaisonsSuppressionClasseCourante()
{
    // The table's own second kind of courses counts every status but councils; a deletion is refused for
    // the class-council courses, as the teachers' is.
    constexpr uint32_t conseils = 1u << BitUtilisationClasse::Cours2;
    const uint32_t classe = NumeroCourantDe(ClasseCl());
    // The council bit is taken out of the table's own answer and set again below only if a council
    // course is found. Left in, it would refuse a class for courses that are not councils.
    uint32_t raisons = UtilisationsClasseCourante(MasqueSuppressionClasse & ~conseils) & MasqueSuppressionClasse;
    if (ParcourirCoursDeRessourceParStatuts(GenreRessource::Classe, classe, 1u << StatutCours::ConseilDeClasse,
                                            TypeDomaineHebdomadaire::Toutes(), {}, [] { return 1; }) != 0)
        raisons |= conseils;
    // Walking the courses may have moved the class table, and the caller goes on with the current
    // class, for instance to name it in the refusal.
    XiLireArticle(ClasseCl(), classe);
    return raisons;
}

std::string NomPartiePourMessage(uint32_t partie) { return "<" + NomClasseDePartie(partie) + "> " + NomPartie(partie, 0); }

TypeMultiEditionListeClasses::~TypeMultiEditionListeClasses()
{
    // The request owns its two lists, so its end frees them on every way out of
    // SupprimerClassesSelectionnees.
    LibererListeCardinaux(Classes);
    LibererListeCardinaux(Parties);
}

// Puts a request back to its starting state, so it can be used again. Codes above 0xFFFF go to the
// parts, the others to the classes; the list must hold class and part codes only, because a
// level's code would be taken for one of them. A caller who wants other messages changes Textes
// after this call.
void InitialiserSuppressionClasses(TypeMultiEditionListeClasses& demande, const TListeCardinaux& codes)
{
    demande.Textes.clear();
    for (const char* cle : ClesSuppression)
        demande.Textes.push_back(cle);
    ReinitialiserListeCardinaux(demande.Classes);
    ReinitialiserListeCardinaux(demande.Parties);
    for (uint32_t i = 0; i < codes.Nombre; ++i) {
        const uint32_t code = codes.Elements[i];
        if (code > 0xFFFF)
            AjouterEnFinDeListe(code >> 16, demande.Parties);
        else
            AjouterEnFinDeListe(code, demande.Classes);
    }
    demande.Confirme = false;
    demande.RefusClasses.clear();
    demande.RefusParties.clear();
}

namespace aff_classes {

// The classes or the parts of a deletion that may go (`usages` of the current one, 0: none, `nommer` of the
// refused one); the text of the refusals, by the keys of one refused, of several and of all.
template <class Article, class Usages, class Nommer>
std::string FiltrerSuppressionCl(Article* table, TListeCardinaux& liste, Usages usages, Nommer nommer,
                                 const char* un, const char* plusieurs, const char* tous,
                                 std::string (*texte)(uint8_t))
{
    uint32_t raisons = 0, refuses = 0;
    std::string nom;
    if (table != nullptr) {
        XiPositionGuard garde(table);
        // The filter takes the refused elements out of the list, gathers their reasons in one mask
        // and gives the name used for a single refusal. The text is composed afterwards because it
        // needs the number that remain.
        refuses = FiltrerListeSuppression(table, liste, raisons, nom, usages, nommer);
    }
    return TexteRefus(un, plusieurs, tous, raisons, refuses, liste.Nombre, nom, texte);
}

} // namespace aff_classes

// After this call demande.Classes holds just the classes that may go, and RefusClasses explains
// the others or is empty. It must come before the confirmation, which counts what is left.
void VerifierSuppressionClasses(TypeMultiEditionListeClasses& demande)
{
    demande.RefusClasses = FiltrerSuppressionCl(
        ClasseCl(), demande.Classes, RaisonsSuppressionClasseCourante, [](uint32_t) { return NomClasseCourante(); },
        "WinAffClasseSuppressionImpossibleUneClasse", "WinAffClasseSuppressionImpossiblePlusieursClasses",
        "WinAffClasseSuppressionImpossibleToutesLesClasses", TexteReferenceClasse);
}

void VerifierSuppressionParties(TypeMultiEditionListeClasses& demande)
{
    demande.RefusParties = FiltrerSuppressionCl(
        PartieCl(), demande.Parties,
        [] { return UtilisationPartieDeClasseCourante(MasqueSuppressionPartie) & MasqueSuppressionPartie; },
        NomPartiePourMessage, "WinAffClasseSuppressionImpossibleUnePartieDeClasse",
        "WinAffClasseSuppressionImpossiblePlusieursPartiesDeClasses",
        "WinAffClasseSuppressionImpossibleToutesLesPartiesDeClasses", TexteReferencePartie);
}

bool ConfirmerSuppressionClasses(TypeMultiEditionListeClasses& demande)
{
    const auto& t = demande.Textes;
    std::string texte = demande.RefusClasses;
    // Refusals and question share one dialog: the classes' refusal, the parts' refusal, then the
    // question, with a line break between those present.
    if (!demande.RefusParties.empty())
        texte += (texte.empty() ? "" : "\\crlf\\") + demande.RefusParties;
    const uint32_t classes = demande.Classes.Nombre, parties = demande.Parties.Nombre, n = classes + parties;
    const bool refus = !texte.empty();
    if (refus && n > 0)
        texte += "\\crlf\\";
    demande.Confirme = false;
    // When everything was refused there is nothing to confirm: the refusals are shown with a
    // single button and the answer is false. An empty request ends here too, without a dialog.
    if (n == 0) {
        if (refus)
            DemanderCl(texte, TraduireCle(t[TitreRefus]), BoutonsMessage::OK);
        return false;
    }
    // With one element left, it is named. With more, the number is given, and the wording changes
    // after a refusal to speak of the others: 2 classes refused and 3 accepted asks about the 3
    // other classes.
    if (n == 1)
        texte += classes == 1 ? TraduireCleFormat(t[ConfUneClasse], {NomClasse(demande.Classes.Elements[0])})
                              : TraduireCleFormat(t[ConfUnePartie], {NomPartiePourMessage(demande.Parties.Elements[0])});
    else if (classes == 0)
        texte += TraduireCleFormat(t[refus ? ConfAutresParties : ConfParties], {int32_t(parties)});
    else if (parties > 0)
        texte += TraduireCleFormat(t[refus ? ConfAutresClassesParties : ConfClassesParties], {int32_t(n)});
    else
        texte += TraduireCleFormat(t[refus ? ConfAutresClasses : ConfClasses], {int32_t(classes)});
    // Deletions are always confirmed, whatever the preference.
    demande.Confirme = DemanderCl(texte, "", BoutonsMessage::Oui | BoutonsMessage::Non) == ResultatMessage::Oui;
    return demande.Confirme;
}

// Expects the deletions to have taken out of the two lists what they deleted, so that what remains
// is what failed. Those elements are selected again and reported.
void TerminerSuppressionClasses(TypeMultiEditionListeClasses& demande)
{
    const auto& t = demande.Textes;
    const uint32_t classes = demande.Classes.Nombre, parties = demande.Parties.Nombre;
    // The confirmation must be tested: after a refusal by the user the lists are still full, and
    // their elements would be reported as failures although nothing was tried.
    if (demande.Confirme && classes + parties > 0) {
        TListeCardinaux codes;
        InitialiserListeCardinaux(codes);
        for (uint32_t i = 0; i < classes; ++i)
            AjouterDansListeTrieeSansDoublon(demande.Classes.Elements[i], codes);
        for (uint32_t i = 0; i < parties; ++i) {
            const uint32_t partie = demande.Parties.Elements[i];
            // The request keeps bare part numbers, while a selection holds codes, so each is
            // joined again with its class. A code of 0 is left out of the selection, but the part
            // still counts in the message.
            if (const uint32_t code = CodeClasse(ClasseDePartie(partie), partie))
                AjouterDansListeTrieeSansDoublon(code, codes);
        }
        if (const auto& s = CrochetsDeLaListeClasses().Selectionner)
            s(codes);
        LibererListeCardinaux(codes);
        std::string erreur;
        if (classes == 1 && parties == 0)
            erreur = TraduireCleFormat(t[ErrUneClasse], {NomClasse(demande.Classes.Elements[0])});
        else if (classes == 0 && parties == 1)
            erreur = TraduireCleFormat(t[ErrUnePartie], {NomPartiePourMessage(demande.Parties.Elements[0])});
        else if (classes == 0)
            erreur = TraduireCleFormat(t[ErrParties], {int32_t(parties)});
        else if (parties > 0)
            erreur = TraduireCleFormat(t[ErrClassesParties], {int32_t(classes + parties)});
        else
            erreur = TraduireCleFormat(t[ErrClasses], {int32_t(classes)});
        DemanderCl(erreur, "", BoutonsMessage::OK);
    }
    // The lists are emptied and the display refreshed in every case, even when nothing was
    // deleted.
    ReinitialiserListeCardinaux(demande.Classes);
    ReinitialiserListeCardinaux(demande.Parties);
    ActualiserAffichagesListes(1);
}

void SupprimerClassesSelectionnees()
{
    if (ClasseCl() == nullptr || cadre::ModeConsultation())
        return;
    TListeCardinaux codes;
    InitialiserListeCardinaux(codes);
    SelectionCl(2, codes);
    TypeMultiEditionListeClasses demande;
    InitialiserSuppressionClasses(demande, codes);
    // The codes can be released at once, as the request has taken their numbers into its own
    // lists.
    LibererListeCardinaux(codes);
    VerifierSuppressionClasses(demande);
    VerifierSuppressionParties(demande);
    if (ConfirmerSuppressionClasses(demande)) {
        // Parts are deleted before classes, while the classes they belong to are still there. Each
        // call changes the list of the request, which TerminerSuppressionClasses reads next, so
        // the three steps keep this order.
        SupprimerPartiesDeClasseDuTableau(demande.Parties, false);
        SupprimerClassesDuTableau(demande.Classes, false);
    }
    TerminerSuppressionClasses(demande);
}

bool SupprimerPartieCourante()
{
    TPartieDeClasse* p = PartieCl();
    if (p == nullptr || NumeroCourantDe(p) == 0)
        return false;
    // The number is kept because composing the name, and later the dialog, may leave the table on
    // another part. The part is read again before its uses are looked up and again before it is
    // deleted; without this, the wrong part could be deleted.
    const uint32_t partie = NumeroCourantDe(p);
    const std::string nom = NomPartiePourMessage(partie);
    XiLireArticle(p, partie);
    const uint32_t raisons = UtilisationPartieDeClasseCourante(MasqueSuppressionPartie) & MasqueSuppressionPartie;
    if (raisons != 0) {
        // One part is refused and none remains, so the text for a single refusal is the one used
        // and the two other keys can stay empty.
        DemanderCl(TexteRefus("WinAffClasseSuppressionImpossibleUnePartieDeClasse", "", "", raisons, 1, 0, nom,
                            TexteReferencePartie),
                 TraduireCle("WinAffProfesseurSuppressionImpossible"), BoutonsMessage::OK);
        return false;
    }
    if (DemanderCl(TraduireCleFormat("WinAffClasseConfirmationSuppressionUnePartieDeClasse_S", {nom}), "",
                 BoutonsMessage::Oui | BoutonsMessage::Non) != ResultatMessage::Oui)
        return false;
    XiLireArticle(p, partie);
    return SupprimerPartieDeClasseCourante(false, false);
}

// ---- Main teachers ----------------------------------------------------------------------------------

ProfsPrincipaux AppliquerChoixProfPrincipal(ProfsPrincipaux pp, uint32_t professeur, uint32_t aucun)
{
    // No teacher can be written 0 or by the number in aucun; both are read alike, but a cleared
    // place is written as aucun.
    const auto sans = [&](uint32_t p) { return p == 0 || p == aucun; };
    if (sans(professeur))
        return {aucun, aucun};
    // Choosing a teacher already there takes him out. From A and B, choosing A gives B and none,
    // as the second moves up so that the first place is not left empty; choosing B gives A and
    // none.
    if (professeur == pp.Premier)
        return {sans(pp.Second) ? aucun : pp.Second, aucun};
    if (professeur == pp.Second)
        return {pp.Premier, aucun};
    // A new teacher takes the first free place: with none and B, C gives C and B; with A and none,
    // C gives A and C. When both places are taken the pair is returned unchanged, so a teacher
    // must be taken out before another can enter.
    if (sans(pp.Premier))
        return {professeur, pp.Second};
    if (sans(pp.Second))
        return {pp.Premier, professeur};
    return pp;
}

bool ConfirmerNominationProfPrincipal(uint32_t professeur, uint32_t classe, uint8_t& conflits)
{
    std::string titre = NomCompletProfesseur(professeur, 2);
    const std::string nomClasse = NomClasse(classe);
    if (!nomClasse.empty())
        titre += " / " + nomClasse;
    const auto& k = CrochetsDeLaListeClasses();
    const std::string crlf = "\\crlf\\";
    // On entry conflits holds the conflicts found; on a true return it holds those to be resolved
    // by removing courses, and NommerProfPrincipal passes it on. Other bits are dropped here.
    // False means that the nomination is given up.
    const uint8_t demandes = conflits & (ConflitNomination::Conseils | ConflitNomination::Cours);
    if (demandes == (ConflitNomination::Conseils | ConflitNomination::Cours)) {
        bool coche = false;
        const std::string texte = TraduireCle("WinAffClasseNominationProfesseurNecessiteDepositionnement") + " " +
                                  TraduireCle("WinAffClasseProfesseurestdansdescoursetestobligatoire") + crlf +
                                  TraduireCle("WinAffClasseConfirmerNominationEtDepositionnement");
        // Without the dialog hook the question cannot be put, which counts as a no. Ticking the
        // box leaves the courses aside, so only the councils remain to be removed; unticked, both
        // are.
        if (!k.ConfirmerAvecCase || !k.ConfirmerAvecCase(titre, texte, TraduireCle("WinAffClasseNepastenirCompteDesCours"), coche))
            return false;
        conflits = coche ? ConflitNomination::Conseils : demandes;
        return true;
    }
    if (demandes == ConflitNomination::Conseils) {
        const std::string texte = TraduireCle("WinAffClasseNominationProfesseurNecessiteDepositionnementCarConseils") +
                                  crlf + TraduireCle("WinAffClasseConfirmerNominationEtDepositionnement");
        if (DemanderCl(texte, titre, BoutonsMessage::Oui | BoutonsMessage::Non) != ResultatMessage::Oui)
            return false;
        conflits = ConflitNomination::Conseils;
        return true;
    }
    if (demandes == ConflitNomination::Cours) {
        bool premier = true;
        if (!k.ConfirmerAvecDeuxChoix ||
            !k.ConfirmerAvecDeuxChoix(titre, TraduireCle("WinAffClasseNominationProfesseurNecessiteraitDepositionnement"),
                                      TraduireCle("WinAffClasseConfirmerNomination"),
                                      TraduireCle("WinAffClasseEnDepositionnantLesConseils"),
                                      TraduireCle("WinAffClasseSanstenirCompteDesCours"), premier))
            return false;
        // The first choice keeps the course conflict for removal; the second sets 0, so the
        // nomination goes ahead and nothing is removed.
        conflits = premier ? ConflitNomination::Cours : 0;
        return true;
    }
    conflits = 0;
    return true;
}

bool NommerProfPrincipal(uint32_t professeur, uint32_t& deposes)
{
    deposes = 0;
    const uint32_t classe = NumeroCourantDe(ClasseCl());
    const auto& k = CrochetsDeLaListeClasses();
    // These cases need no check and are accepted: no current class, no teacher, the unnamed
    // teacher, or no hook to look for conflicts. True means that the nomination stands, and
    // deposes then gives the number of courses removed, 0 here.
    if (classe == 0 || professeur == 0 || professeur == ProfesseurSansNom() || !k.VerifierNominationProfPrincipal)
        return true;
    uint8_t conflits = k.VerifierNominationProfPrincipal(professeur, classe, 0x24) & 0x24;
    if (conflits == 0)
        return true;
    if (!ConfirmerNominationProfPrincipal(professeur, classe, conflits))
        return false;
    // Tested again because the user's answer may have cleared the conflicts while accepting the
    // nomination. The guard keeps the class current while courses are being removed.
    if (conflits != 0 && k.DepositionnerConseils) {
        GardePointeursClasses garde;
        deposes = k.DepositionnerConseils(professeur, classe, conflits);
    }
    return true;
}

bool ValiderProfsPrincipaux(uint32_t classe, const ProfsPrincipaux& anciens)
{
    TClasse* c = ClasseCl();
    if (c == nullptr || !XiLireArticle(c, classe))
        return false;
    // The class already holds the new teachers when this is called; anciens is what it held
    // before. No difference gives false, and nothing is asked.
    ProfsPrincipaux nouveaux{c->ProfPrincipal, c->ProfPrincipal2};
    if (nouveaux == anciens)
        return false;
    uint32_t total = 0;
    // Each place is checked separately, so going from A and B to C and B asks only about C. If the
    // user declines, that place alone goes back to its former teacher and the other keeps its
    // change. The class is read again each time, since the checks and dialogs may have moved the
    // table.
    const auto nommer = [&](uint32_t ancien, uint32_t nouveau, bool premier) {
        if (ancien == nouveau)
            return;
        uint32_t deposes = 0;
        XiLireArticle(c, classe);
        if (NommerProfPrincipal(nouveau, deposes))
            total += deposes;
        else if (XiLireArticle(c, classe)) {
            if (premier)
                c->ProfPrincipal = ancien;
            else
                c->ProfPrincipal2 = ancien;
            XiModifier(c);
        }
    };
    nommer(anciens.Premier, nouveaux.Premier, true);
    nommer(anciens.Second, nouveaux.Second, false);
    if (total > 0)
        DemanderCl(TraduireCle("WinAffClasseConseilsDeClasseDepositionnes") + " (" + NombreCl(total) + ")", "",
                 BoutonsMessage::OK, GenreMessage::Alerte);
    // The order of the list depends on the names just changed, so a sort is needed if this is the
    // sorted column. It is only noted as pending, so the row does not move during the edit.
    if (EtatTriListes().TriClasses == ColonneClasse::ProfPrincipal)
        EtatTriListes().TriClassesEnAttente = true;
    XiLireArticle(c, classe);
    return true;
}

bool ProfesseurDansConseilsAVenir(uint32_t professeur, uint32_t classe)
{
    const auto& k = CrochetsDeLaListeClasses().ParticipationsConseilsAVenir;
    return k && !k(professeur, classe).empty();
}

bool RetirerProfesseurDesConseilsDeClasse(uint32_t professeur, uint32_t classe)
{
    const auto& k = CrochetsDeLaListeClasses().ParticipationsConseilsAVenir;
    if (!k)
        return false;
    std::vector<uint32_t> relations;
    {
        // The relations are gathered under their own guard, which ends before the question is
        // asked. The deletions then work from this list, so removing a relation does not disturb a
        // walk through the table.
        GardePointeursClasses garde;
        relations = k(professeur, classe);
    }
    if (relations.empty())
        return false;
    const std::string question = TraduireCleFormat("WinAffEquipePedagogiqueConfirmSupprProfDansConseil",
                                                   {NomCompletProfesseur(professeur, 2), NomClasse(classe)});
    // False covers three cases: no hook, no council to come for this teacher in this class, and a
    // no from the user. In each of them nothing has been deleted.
    if (DemanderCl(question, "", BoutonsMessage::Oui | BoutonsMessage::Non) != ResultatMessage::Oui)
        return false;
    GardePointeursClasses garde;
    for (uint32_t r : relations)
        SupprimerRelationCoursRessource(r);
    return true;
}

// ---- School -----------------------------------------------------------------------------------------

bool CorrespondanceARetirer(uint32_t classe, uint32_t etablissement)
{
    return DivisionGEPDeClasseHorsEtablissement(classe, etablissement);
}

namespace aff_classes {

std::string QuestionCorrespondance()
{
    const auto& n = CrochetsDeLaListeClasses().NomLogicielGestion;
    return TraduireCleFormat("WinAffClasseSuppressionCorrespondanceSurModifEtab", {n ? n() : std::string()});
}

void RetirerCorrespondances(uint32_t classe)
{
    if (const auto& r = CrochetsDeLaListeClasses().RetirerCorrespondancesGEP) {
        GardePointeursClasses garde;
        r(classe);
    }
}

} // namespace aff_classes

bool ConfirmerChangementEtablissement(uint32_t etablissement)
{
    // Only a correspondence that the new school would break calls for a question; otherwise the
    // change is accepted at once. If the user has turned confirmations off, the correspondences
    // are removed without asking. The school itself is not changed here.
    const uint32_t classe = NumeroCourantDe(ClasseCl());
    if (classe == 0 || !CorrespondanceARetirer(classe, etablissement))
        return true;
    if (!DemanderOuiNon(QuestionCorrespondance(), false))
        return false;
    RetirerCorrespondances(classe);
    return true;
}

bool ChangerEtablissementClasses(const TListeCardinaux& codes, uint32_t etablissement)
{
    // The classes whose correspondence must go are noted before the question, as they decide its
    // wording: one such class is enough to ask about the correspondences instead of the plain
    // change of school.
    std::vector<uint32_t> aRetirer;
    TListeCardinaux classes;
    InitialiserListeCardinaux(classes);
    for (uint32_t i = 0; i < codes.Nombre; ++i) {
        if (codes.Elements[i] > 0xFFFF)
            continue; // parts follow their class
        AjouterEnFinDeListe(codes.Elements[i], classes);
        if (CorrespondanceARetirer(codes.Elements[i], etablissement))
            aRetirer.push_back(codes.Elements[i]);
    }
    const bool oui = DemanderOuiNon(aRetirer.empty() ? TraduireCle("WinAffClasseConfirmerModifEtablissementClasse")
                                                     : QuestionCorrespondance(),
                                    false);
    if (oui) {
        // The correspondences are removed while the classes still have their former school, and
        // the school is changed afterwards. Nothing is modified before the yes, so a no leaves the
        // data as it was.
        for (uint32_t classe : aRetirer)
            RetirerCorrespondances(classe);
        ModifierEtablissementClassesDuTableau(classes, etablissement);
        ActualiserAffichagesListes(1);
    }
    LibererListeCardinaux(classes);
    return oui;
}

// Connects the class list to the shared services: it sets the sorter of the class lists and
// registers their column table. The call to ColonnesClasses asks for the table here, so its rows
// must not depend on data loaded later; their functions look such data up when a cell is
// requested.
void InscrireWinAffClasse()
{
    VOK_UNITE_INSCRITE();
    CrochetsDesTrisContenus().Classes = TrierContenuCl;
    InscrireTableColonnesDuGenre(GenreListeColonnes::Classes, ColonnesClasses());
}
