/*
 * Builds three check trees from the print options and writes their checks back into the same
 * options. Each tree has a filling function, which empties it, adds the items that suit the
 * resource genre and then sets the checks, and a storing function that goes through the same
 * identifiers in the other direction. The identifiers tie everything together: they index the
 * label lists, name the tree items and select the option bits, so enum, labels and bit table have
 * to change together. A last function enables or disables the items that depend on another choice.
 */
#include "printing/timetables/ui/ArbresContenuEmploi.h"

#include "controls/lists/QxSkinTreeControl.h"
#include "controls/gfx/TexteTraduit.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/ImpressionOptionsGrille.h"
#include "printing/grids/ImpressionOptionsGrilleVOK.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"

#include <QtCore/QStringList>
#include <QtWidgets/QTreeWidgetItem>

#include <array>
#include <functional>

namespace arbres_contenu_emploi {

// The kinds of the tree's items: one of a group always stays checked, a check box, a radio button.
constexpr uint8_t G = 0, C = 1, R = 2;

// Indexed by ItemInfoCours, so the order of the texts must follow the enum. The list is shared and
// modifiable because NommerItemClasseGroupePartie replaces one entry in place.
QStringList& ListeInfosCours()
{
    static QStringList liste{"Matière", "Code", "Libellé", "Professeur", "Abréviation", "Nom", "Prénom",
                             "Uniquement l'initiale", "Civilité", "Classe/Groupe/Partie", "Nom complet des parties",
                             "Uniquement le nom des parties", "Salle", "Site", "Pondération", "Alternance",
                             "Libellé du cours", "Autres classes"};
    return liste;
}

// Indexed by ItemInfoComplementaire, in the same order; item() also uses the rank as the item's
// identifier.
const QStringList& ListeInfosComplementaires()
{
    static const QStringList liste{"Professeur principal de ...", "Durée", "AHE", "HSA", "Infos",
                                   "Professeur principal", "Composantes des groupes", "Effectif des composantes",
                                   "Équipe pédagogique", "Complète", "En fonction des cours affichés",
                                   "Matière enseignée", "Heures enseignées"};
    return liste;
}

// Any value other than the legend or ItemPriorite1 gets the text of the second priority.
QString TextePriorite(int32_t item)
{
    if (item == ItemLegendePriorite)
        return QStringLiteral("Imprimer la légende");
    return TexteTraduit("WinImprimableEmploiPriorite") + (item == ItemPriorite1 ? QStringLiteral(" 1") : QStringLiteral(" 2"));
}

bool Coche(const TQxSkinTreeControl& arbre, uint32_t item, bool actifsSeulement)
{
    return arbre.EstCoche(item) && (!actifsSeulement || arbre.EstActif(item));
}

// The bit of a complementary item; items 9 and 10 share bit 9, which only item 10 sets.
constexpr std::array<uint8_t, 13> BitsInfosComplementaires{0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 9, 10, 11};

// The shift binds tighter than the mask, so this reads the single bit: with Infos at 0x0200, bit 9
// gives true and bit 8 false.
bool BitInfos(const TOptionsImprimableEmploi& o, uint8_t bit)
{
    return (o.Infos >> bit & 1u) != 0;
}

// The teacher flags of the courses: under "Professeur" (3), or "Autres professeurs" for a teacher.
void AjouterProfesseur(TQxSkinTreeControl& arbre, const QString& texte)
{
    const QStringList& l = ListeInfosCours();
    QTreeWidgetItem* prof = arbre.AjouterNoeud(nullptr, C, false, texte, InfoCoursProfesseur);
    // Abbreviation and name are two radio items under the same parent, the name being on at first;
    // title and first name hang under the name because they only complete it.
    arbre.AjouterNoeud(prof, R, false, l[InfoCoursAbreviation], InfoCoursAbreviation);
    QTreeWidgetItem* nom = arbre.AjouterNoeud(prof, R, true, l[InfoCoursNom], InfoCoursNom);
    arbre.AjouterNoeud(nom, C, false, l[InfoCoursCivilite], InfoCoursCivilite);
    QTreeWidgetItem* prenom = arbre.AjouterNoeud(nom, C, true, l[InfoCoursPrenom], InfoCoursPrenom);
    arbre.AjouterNoeud(prenom, C, false, l[InfoCoursInitiale], InfoCoursInitiale);
}

// An empty tree has no top-level item and is left without a selection.
void SelectionnerPremier(TQxSkinTreeControl& arbre)
{
    if (QTreeWidgetItem* premier = arbre.TreeControlFixe()->topLevelItem(0))
        arbre.SelectionnerNoeud(premier);
}

// The element is a bit rank, not a mask: in the set 5 (binary 101), elements 0 and 2 are present
// and 1 is not.
bool Dans(uint8_t ensemble, uint8_t element)
{
    return (ensemble >> element & 1u) != 0;
}

} // namespace arbres_contenu_emploi

// Changes only the shared label list, so it has to run before RemplirInfosCours reads the text.
// The name then stays for later fills until the next call.
void NommerItemClasseGroupePartie(bool classesOuEleves)
{
    arbres_contenu_emploi::ListeInfosCours()[InfoCoursClasseGroupePartie] =
        classesOuEleves ? QStringLiteral("Groupe/Partie") : QStringLiteral("Classe/Groupe/Partie");
}

// Works in two passes: the items are added first, depending on genre and number of sites, then the
// checks are set from the options. The second pass goes through the identifiers whatever the
// genre, including those that were not added.
void RemplirInfosCours(TQxSkinTreeControl& arbre, uint8_t genre, const TRenduCoursVOK& r, int32_t sites)
{
    using namespace arbres_contenu_emploi;
    const QStringList& l = ListeInfosCours();
    arbre.Vider();
    QTreeWidgetItem* matiere = arbre.AjouterNoeud(nullptr, C, true, l[InfoCoursMatiere], InfoCoursMatiere);
    arbre.AjouterNoeud(matiere, G, false, l[InfoCoursCode], InfoCoursCode);
    arbre.AjouterNoeud(matiere, G, true, l[InfoCoursLibelle], InfoCoursLibelle);
    // A teacher print gets the same group of items further down, labelled "Autres professeurs". It
    // uses the same identifiers, so exactly one of the two places may add it.
    if (genre != ProfesseurImp)
        AjouterProfesseur(arbre, l[InfoCoursProfesseur]);
    QTreeWidgetItem* classes =
        arbre.AjouterNoeud(nullptr, C, false, l[InfoCoursClasseGroupePartie], InfoCoursClasseGroupePartie);
    if (genre == GroupeImp || genre == ClasseImp || genre == EleveImp)
        arbre.AjouterNoeud(classes, C, false, l[InfoCoursNomParties], InfoCoursNomParties);
    arbre.AjouterNoeud(classes, C, false, l[InfoCoursNomCompletParties], InfoCoursNomCompletParties);
    // A room print leaves this item out because "Autres salles" takes over the identifier
    // InfoCoursSalle below; both wordings therefore read and write the same option, Salle.
    if (genre != SalleImp)
        arbre.AjouterNoeud(nullptr, C, true, l[InfoCoursSalle], InfoCoursSalle);
    // With a single site, or none, there is nothing to tell apart and the item is left out.
    if (sites > 1)
        arbre.AjouterNoeud(nullptr, C, false, l[InfoCoursSite], InfoCoursSite);
    switch (genre) {
    case GroupeImp:
        arbre.AjouterNoeud(nullptr, C, false, QStringLiteral("Autres groupes"), InfoCoursAutresRessources);
        break;
    case ClasseImp:
        arbre.AjouterNoeud(nullptr, C, false, QStringLiteral("Autres classes"), InfoCoursAutresRessources);
        break;
    case SalleImp:
        arbre.AjouterNoeud(nullptr, C, false, QStringLiteral("Autres salles"), InfoCoursSalle);
        break;
    case ProfesseurImp:
        AjouterProfesseur(arbre, QStringLiteral("Autres professeurs"));
        break;
    // The remaining genres, students among them, get no item for other resources.
    default:
        break;
    }
    arbre.AjouterNoeud(nullptr, C, false, l[InfoCoursPonderation], InfoCoursPonderation);
    arbre.AjouterNoeud(nullptr, C, false, l[InfoCoursAlternance], InfoCoursAlternance);
    arbre.AjouterNoeud(nullptr, C, false, l[InfoCoursLibelleCours], InfoCoursLibelleCours);

    // The checks from the options; a radio item is only switched on, so that its initial check stands when the
    // options hold neither.
    const auto cocher = [&](uint32_t item, bool valeur) { arbre.Cocher(item, valeur); };
    cocher(InfoCoursMatiere, r.Matiere.Actif != 0);
    cocher(InfoCoursCode, Dans(r.RenduMatiere, TRenduCoursVOK::impAffCode));
    cocher(InfoCoursLibelle, Dans(r.RenduMatiere, TRenduCoursVOK::impAffLibelle));
    cocher(InfoCoursProfesseur, r.Professeur.Actif != 0);
    // Stored choices that hold neither bit leave the name checked, as AjouterProfesseur set it.
    if (Dans(r.RenduProf, TRenduCoursVOK::impAffProfAbrev))
        cocher(InfoCoursAbreviation, true);
    if (Dans(r.RenduProf, TRenduCoursVOK::impAffProfNom))
        cocher(InfoCoursNom, true);
    cocher(InfoCoursCivilite, Dans(r.RenduProf, TRenduCoursVOK::impAffProfCivilite));
    cocher(InfoCoursPrenom, Dans(r.RenduProf, TRenduCoursVOK::impAffProfPrenom));
    cocher(InfoCoursInitiale, Dans(r.RenduProf, TRenduCoursVOK::impAffProfQueInitiale));
    cocher(InfoCoursClasseGroupePartie, r.ClasseGroupePartie.Actif != 0);
    cocher(InfoCoursNomParties, Dans(r.RenduClasseGroupePartie, TRenduCoursVOK::impAffUniquementNomPartie));
    cocher(InfoCoursNomCompletParties, Dans(r.RenduClasseGroupePartie, TRenduCoursVOK::impAffNomCompletPartie));
    cocher(InfoCoursSalle, r.Salle.Actif != 0);
    cocher(InfoCoursSite, r.Site.Actif != 0);
    cocher(InfoCoursAutresRessources, r.AutresClassesGroupes.Actif != 0);
    cocher(InfoCoursPonderation, r.Ponderation.Actif != 0);
    cocher(InfoCoursAlternance, r.Alternance.Actif != 0);
    cocher(InfoCoursLibelleCours, r.LibelleCours.Actif != 0);
    SelectionnerPremier(arbre);
}

// Mirrors the checks set by RemplirInfosCours: an item added there needs its line here too, or its
// choice is shown but never kept.
void AppliquerInfosCours(const TQxSkinTreeControl& arbre, TRenduCoursVOK& r, bool actifsSeulement)
{
    using arbres_contenu_emploi::Coche;
    // Turns one item's state into 1 or 0 and assigns the result back to the option's record;
    // filling reads it again through Actif.
    const auto drapeau = [&](TypeInfoRenduCours& info, uint32_t item) {
        info = FixerPremierOctet(info, Coche(arbre, item, actifsSeulement) ? 1 : 0);
    };
    drapeau(r.Matiere, InfoCoursMatiere);
    r.FixerRenduMatiere(TRenduCoursVOK::impAffCode, Coche(arbre, InfoCoursCode, actifsSeulement));
    r.FixerRenduMatiere(TRenduCoursVOK::impAffLibelle, Coche(arbre, InfoCoursLibelle, actifsSeulement));
    drapeau(r.Professeur, InfoCoursProfesseur);
    // The radio pair is stored as two separate flags. Both can end up off when actifsSeulement is
    // set and the pair is disabled; a later fill then falls back on the name.
    r.FixerRenduProf(TRenduCoursVOK::impAffProfAbrev, Coche(arbre, InfoCoursAbreviation, actifsSeulement));
    r.FixerRenduProf(TRenduCoursVOK::impAffProfNom, Coche(arbre, InfoCoursNom, actifsSeulement));
    r.FixerRenduProf(TRenduCoursVOK::impAffProfCivilite, Coche(arbre, InfoCoursCivilite, actifsSeulement));
    r.FixerRenduProf(TRenduCoursVOK::impAffProfPrenom, Coche(arbre, InfoCoursPrenom, actifsSeulement));
    r.FixerRenduProf(TRenduCoursVOK::impAffProfQueInitiale, Coche(arbre, InfoCoursInitiale, actifsSeulement));
    drapeau(r.ClasseGroupePartie, InfoCoursClasseGroupePartie);
    r.FixerRenduClasseGroupePartie(TRenduCoursVOK::impAffUniquementNomPartie,
                                   Coche(arbre, InfoCoursNomParties, actifsSeulement));
    r.FixerRenduClasseGroupePartie(TRenduCoursVOK::impAffNomCompletPartie,
                                   Coche(arbre, InfoCoursNomCompletParties, actifsSeulement));
    drapeau(r.Salle, InfoCoursSalle);
    drapeau(r.Site, InfoCoursSite);
    drapeau(r.AutresClassesGroupes, InfoCoursAutresRessources);
    drapeau(r.Ponderation, InfoCoursPonderation);
    drapeau(r.Alternance, InfoCoursAlternance);
    drapeau(r.LibelleCours, InfoCoursLibelleCours);
}

// Adds only the items of the genre, and none at all for genres outside the switch, then sets the
// checks from the bits of Infos. Identifiers and bits differ, so each access goes through
// BitsInfosComplementaires.
void RemplirInfosComplementaires(TQxSkinTreeControl& arbre, uint8_t genre, const TOptionsImprimableEmploi& o)
{
    using namespace arbres_contenu_emploi;
    const QStringList& l = ListeInfosComplementaires();
    arbre.Vider();
    const auto item = [&](QTreeWidgetItem* parent, uint8_t i, uint8_t sorte = C, bool coche = false) {
        return arbre.AjouterNoeud(parent, sorte, coche, l[i], i);
    };
    // The head count is a child of the components item; teacher and group prints share this pair.
    const auto composantes = [&] { item(item(nullptr, InfoComplComposantes), InfoComplEffectifComposantes); };
    switch (genre) {
    case ProfesseurImp:
        for (uint8_t i : {InfoComplProfesseurPrincipalDe, InfoComplDuree, InfoComplAHE, InfoComplHSA, InfoComplInfos})
            item(nullptr, i);
        composantes();
        break;
    case ClasseImp:
    // Students share the class layout except for the InfoComplInfos item, which only classes get.
    case EleveImp: {
        item(nullptr, InfoComplProfesseurPrincipal);
        if (genre == ClasseImp)
            item(nullptr, InfoComplInfos);
        QTreeWidgetItem* equipe = item(nullptr, InfoComplEquipe);
        // The complete team is on at first and forms a radio pair with the team of the displayed
        // courses; the two items after them are independent check boxes.
        item(equipe, InfoComplEquipeComplete, R, true);
        item(equipe, InfoComplEquipeCoursAffiches, R);
        item(equipe, InfoComplMatiereEnseignee);
        item(equipe, InfoComplHeuresEnseignees);
        break;
    }
    case GroupeImp:
        composantes();
        break;
    default:
        break;
    }
    // Goes through all the identifiers, not just those added for this genre.
    for (uint8_t i = 0; i < BitsInfosComplementaires.size(); ++i) {
        // Items 9 and 10 both read bit 9. When it is clear, only item 9 passes the test below
        // (false == false) and "Complète" is checked; when it is set, only item 10 passes (true ==
        // true).
        const bool bit = BitInfos(o, BitsInfosComplementaires[i]);
        if (i == InfoComplEquipeComplete || i == InfoComplEquipeCoursAffiches) {
            // Radio items, only ever switched on.
            if (bit == (i == InfoComplEquipeCoursAffiches))
                arbre.Cocher(i, true);
            continue;
        }
        arbre.Cocher(i, bit);
    }
    SelectionnerPremier(arbre);
}

// Rewrites only the bits named in the table, 0 to 11; the higher bits of Infos keep their value.
void AppliquerInfosComplementaires(const TQxSkinTreeControl& arbre, TOptionsImprimableEmploi& o, bool actifsSeulement)
{
    using namespace arbres_contenu_emploi;
    for (uint8_t i = 0; i < BitsInfosComplementaires.size(); ++i) {
        bool valeur = Coche(arbre, i, actifsSeulement);
        // Item 9 always clears the shared bit 9, and item 10, visited next, sets it again if
        // checked. The order matters: visited after item 10, item 9 would wipe out its choice.
        if (i == InfoComplEquipeComplete)
            valeur = false;
        // The rank is not the bit: item 4 gives the mask 0x20 (bit 5), item 5 gives 0x10 (bit 4)
        // and item 12 gives 0x800 (bit 11).
        const uint16_t masque = static_cast<uint16_t>(1u << BitsInfosComplementaires[i]);
        o.Infos = valeur ? static_cast<uint16_t>(o.Infos | masque) : static_cast<uint16_t>(o.Infos & ~masque);
    }
}

void RemplirPriorite(TQxSkinTreeControl& arbre, uint8_t genre, const TOptionsImprimableEmploi& o)
{
    using namespace arbres_contenu_emploi;
    arbre.Vider();
    // Priorities concern teachers only; for any other genre the tree stays empty, without a
    // selection.
    if (genre != ProfesseurImp)
        return;
    for (uint8_t i : {ItemPriorite1, ItemPriorite2, ItemLegendePriorite})
        arbre.AjouterNoeud(nullptr, C, false, TextePriorite(i), i);
    arbre.Cocher(ItemPriorite1, Dans(o.RenduGrille.Disponibilites, impPriorite1));
    arbre.Cocher(ItemPriorite2, Dans(o.RenduGrille.Disponibilites, impPriorite2));
    arbre.Cocher(ItemLegendePriorite, o.LegendePriorite);
    // The legend keeps its stored check even while disabled, so the choice reappears once a
    // priority is checked. ReglerDependancesContenu applies the same rule later on.
    arbre.Activer(ItemLegendePriorite, Dans(o.RenduGrille.Disponibilites, impPriorite1) ||
                                           Dans(o.RenduGrille.Disponibilites, impPriorite2));
    SelectionnerPremier(arbre);
}

// Updates the options in place through a reference; the other members of Disponibilites are kept,
// since each call of fixer touches one bit only.
void AppliquerPriorite(const TQxSkinTreeControl& arbre, TOptionsImprimableEmploi& o, bool actifsSeulement)
{
    using arbres_contenu_emploi::Coche;
    uint8_t& d = o.RenduGrille.Disponibilites;
    const auto fixer = [&](uint8_t element, bool present) {
        d = present ? static_cast<uint8_t>(d | BitImp(element)) : static_cast<uint8_t>(d & ~BitImp(element));
    };
    fixer(impPriorite1, Coche(arbre, ItemPriorite1, actifsSeulement));
    fixer(impPriorite2, Coche(arbre, ItemPriorite2, actifsSeulement));
    o.LegendePriorite = Coche(arbre, ItemLegendePriorite, actifsSeulement);
}

// Reads the components rule from the course tree but the priority rule from the options. A newly
// checked priority therefore counts only once AppliquerPriorite has stored it, so that has to run
// first.
void ReglerDependancesContenu(const TQxSkinTreeControl& infosCours, TQxSkinTreeControl& infosComplementaires,
                              TQxSkinTreeControl& priorite, uint8_t genre, const TOptionsImprimableEmploi& o)
{
    // For other genres the enabled states stay as they are, including that of the components item
    // of a group print.
    if (genre != ProfesseurImp)
        return;
    infosComplementaires.Activer(InfoComplComposantes, infosCours.EstCoche(InfoCoursClasseGroupePartie));
    const uint8_t d = o.RenduGrille.Disponibilites;
    // Same test as in RemplirPriorite, made with one mask: either of the two bits is enough to
    // enable the legend.
    priorite.Activer(ItemLegendePriorite, (d & (BitImp(impPriorite1) | BitImp(impPriorite2))) != 0);
}
