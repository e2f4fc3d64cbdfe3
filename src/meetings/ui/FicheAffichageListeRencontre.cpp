/*
 * Turns the current selection into a list of meetings under a title, or into a message when there
 * is no owner or no session. Actualiser does the main work: it reads the selection, picks the
 * column set, fills and sorts the list content, restores the selected rows and lays the panel out.
 * Selecting rows or sorting a column first writes to state held outside the display, then runs
 * Actualiser again, so the list is always redrawn from that state. Entrer raises the Liste flag
 * and Sortir releases the content and lowers it, so the two must stay paired.
 */
#include "meetings/ui/FicheAffichageListeRencontre.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "lists/ui/FicheAffEleves.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/TraitementsRencontres.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/FicheGrilleRencontre.h"
#include "meetings/ui/WinAffRencontre.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"

#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace fiche_affichage_liste_rencontre {

namespace C = ColonneRencontre;
namespace G = GenreAffichageRencontres;

// Held as the base type and cast back by the accessor. A QPointer becomes null by itself when the
// display is destroyed, so it never dangles.
QPointer<TFormAffichageVOK> Instance;

// Columns in pairs share a first heading key, Professeur or Responsables, and differ by the
// second, Nom or Des. A column without a second key has nullptr there.
constexpr const char* Professeur = "FicAffListeRencontreProfesseur";
constexpr const char* Responsables = "FicAffListeRencontreResponsables";
constexpr const char* Nom = "FicAffListeRencontreNom";
constexpr const char* Des = "FicAffListeRencontreDes";

// The subject column is the teachers tab's; the parents tab has the room as its tenth column.
constexpr std::array<TColonneListeRencontre, 11> Colonnes{{
    {"ColDebutRencontre", 80, "", "FicAffListeRencontreHeure", nullptr, C::Debut},
    {"ColDureeRencontre", 80, "", "FicAffListeRencontreDuree", nullptr, C::Duree},
    {"ColEtatRencontre", 80, "", "FicAffListeRencontreEtat", nullptr, C::Etat},
    {"ColPrioriteRencontre", 60, "FicAffListeRencontreHintPriorite", "FicAffListeRencontrePriorite", nullptr, C::Priorite},
    {"ColNomProfesseur", 120, "", Professeur, Nom, C::NomProfesseur},
    {"ColVoeuProfesseur", 60, "FicAffListeRencontreDesiderataProf", Professeur, Des, C::VoeuProfesseur},
    {"ColNomEleve", 60, "", "FicAffListeRencontreEleve", nullptr, C::NomEleve},
    {"ColResponsable", 60, "", Responsables, Nom, C::Responsable},
    {"ColVoeuEleve", 60, "FicAffListeRencontreDesiderataResp", Responsables, Des, C::VoeuEleve},
    {"ColMatiereRencontre", 80, "", "FicAffListeRencontreMatiere", nullptr, C::Matiere},
    {"ColSalleRencontre", 80, "", "FicAffListeRencontreSalle", nullptr, C::Salle},
}};
// The same without the subject.
const std::array<TColonneListeRencontre, 10> ColonnesParents = [] {
    // Copies entries 0 to 8, then puts entry 10, the room, in the tenth place, so entry 9, the
    // subject, is skipped. The indexes depend on the order of Colonnes: a column inserted or moved
    // there must be followed here.
    std::array<TColonneListeRencontre, 10> c{};
    std::copy(Colonnes.begin(), Colonnes.begin() + 9, c.begin());
    c[9] = Colonnes[10];
    return c;
}();

// The widths of the size settings 1 to 7, by column number.
std::array<int32_t, 7> LargeursColonne(uint8_t colonne)
{
    // Each row is read with Indice: a room column at size setting 4 takes element 3, which is 60.
    // The state, the priority and both wish columns have no case of their own and take the narrow
    // default widths.
    switch (colonne) {
    case C::Debut:
        return {25, 30, 40, 55, 55, 55, 65};
    case C::Duree:
        return {38, 43, 43, 43, 43, 43, 45};
    case C::NomProfesseur:
    case C::Responsable:
        return {65, 75, 75, 138, 140, 150, 210};
    case C::NomEleve:
        return {55, 65, 65, 130, 140, 150, 210};
    case C::Matiere:
        return {30, 40, 50, 70, 105, 120, 195};
    case C::Salle:
        return {20, 30, 40, 60, 60, 60, 60};
    default:
        return {17, 22, 31, 35, 35, 35, 35};
    }
}

// Brings any setting into the range of the seven-element tables: 0 gives index 0, 4 gives 3 and 9
// gives 6. Tables indexed through it cannot be read out of bounds.
int32_t Indice(uint8_t etape) { return std::clamp<int32_t>(etape, 1, 7) - 1; }

// Anything other than the students' kind counts as teachers, the same test that Actualiser stores
// in FProfesseurs.
bool ProfesseursCourants() { return SelectionsAffichage().Genre != G::Eleves; }

} // namespace fiche_affichage_liste_rencontre
namespace falr = fiche_affichage_liste_rencontre;

// The totals are fixed figures, not sums of LargeursColonne, so changing a column width there does
// not change them. At setting 4 the teachers tab asks for 820 and the parents tab for 740.
int32_t LargeurNecessaireListeRencontre(uint8_t etape, bool professeurs)
{
    static constexpr std::array<int32_t, 7> Professeurs{435, 555, 585, 820, 870, 900, 1190};
    static constexpr std::array<int32_t, 7> Parents{345, 475, 540, 740, 720, 800, 1140};
    return (professeurs ? Professeurs : Parents)[size_t(falr::Indice(etape))];
}

TFicheAffichageListeRencontre* FicheAffichageListeRencontre()
{
    return qobject_cast<TFicheAffichageListeRencontre*>(falr::Instance.data());
}

// Builds the controls once and wires the callbacks. Columns and rows are left out, since they
// depend on the tab and are set by Actualiser.
TFicheAffichageListeRencontre::TFicheAffichageListeRencontre(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(falr::Instance);
    setObjectName(QStringLiteral("FicheAffichageListeRencontre"));
    resize(918, 613);
    PanelAffichageListeRencontre = new TQxSkinPanel(this);
    PanelAffichageListeRencontre->setObjectName(QStringLiteral("PanelAffichageListeRencontre"));
    // The panel, not the form, is what a host displays, which is why every control is created as a
    // child of the panel.
    FControleHeberge = PanelAffichageListeRencontre;
    LabelMessage = new QLabel(PanelAffichageListeRencontre);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    LabelMessage->setAlignment(Qt::AlignCenter);
    LabelMessage->setWordWrap(true);
    PanelTitre = new TQxSkinPanelTitre(PanelAffichageListeRencontre);
    PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    ListeRencontres = new TQxSkinListe(PanelAffichageListeRencontre);
    ListeRencontres->setObjectName(QStringLiteral("ListeRencontres"));
    BtnAjouterRencontre = new TQxbsSkinButton(PanelAffichageListeRencontre);
    BtnAjouterRencontre->setObjectName(QStringLiteral("BtnAjouterRencontre"));
    BtnAjouterRencontre->SetCaption(QString::fromStdString(TraduireCle("FicAffListeRencontreCreerNouvRencontre")));
    BtnAjouterRencontre->OnClick = [](QObject*) { CreerNouvellesRencontres(); };

    TVokStringList& l = *ListeRencontres->Liste();
    l.SetDefaultRowHeight(19);
    // A single sort level, which is why the sort column is read and written with index 1
    // elsewhere.
    ListeRencontres->SetNombreTris(1);
    ListeRencontres->SurAccederAuPremier = [](QObject*, TListCoord) { return false; };
    ListeRencontres->SurAvancer = ListeRencontres->SurAccederAuPremier;
    ListeRencontres->SurSelection = [this](QObject*) { ListeRencontresSurSelection(); };
    ListeRencontres->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeRencontresSurTrierColonnes(); };
    // Asked at the time of the edit, so a change of the consultation mode takes effect without
    // rebuilding the list. Deletion uses the same answer.
    ListeRencontres->SurRequeteModification = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    ListeRencontres->SurRequeteSuppression = ListeRencontres->SurRequeteModification;
    ListeRencontres->SurSuppression = [](QObject*) { SupprimerRencontresSelectionnees(); };
    ListeRencontres->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) {
        return TexteFantomeRencontres(SelectionRencontres());
    };
    // The column name is handed back through nom in every case, even when the returned text is
    // empty.
    ListeRencontres->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom,
                                             int32_t&) {
        nom = ListeRencontres->NomColonneVisible(int32_t(colonne));
        // The display's hints leave the state and the priority to the column's own.
        const uint8_t c = ColonneRencontreDeNom(nom);
        return c == ColonneRencontre::Etat || c == ColonneRencontre::Priorite ? std::string()
                                                                              : HintCelluleRencontre(nom, ligne);
    };
}

// Leaves only if this display is still the registered one and the flag is still up. If another
// display has taken its place, the flag and the content belong to that one, and calling Sortir
// here would empty its list. After a normal Sortir the flag is down and nothing is done twice.
TFicheAffichageListeRencontre::~TFicheAffichageListeRencontre()
{
    if (FicheAffichageListeRencontre() == this && AffichagesRencontres().Liste)
        Sortir();
}

// Declares the columns only on the first call or when the tab's kind changes, so an ordinary
// refresh keeps the existing ones. FColonnesDeclarees is needed because FColonnesProfesseurs
// starts at false, which would otherwise pass for a parents set already in place.
void TFicheAffichageListeRencontre::DeclarerColonnes(bool professeurs)
{
    if (FColonnesDeclarees && FColonnesProfesseurs == professeurs)
        return;
    FColonnesDeclarees = true;
    FColonnesProfesseurs = professeurs;
    // Only the duration and the subject are declared as enterable. The parents set has no subject
    // column, so there the test can match the duration alone.
    auto saisissable = [](uint8_t colonne) {
        return colonne == ColonneRencontre::Duree || colonne == ColonneRencontre::Matiere;
    };
    if (professeurs)
        DeclarerColonnesListeRencontre(*ListeRencontres, falr::Colonnes, saisissable);
    else
        DeclarerColonnesListeRencontre(*ListeRencontres, falr::ColonnesParents, saisissable);
    TVokStringList& l = *ListeRencontres->Liste();
    // The row count is raised to at least 3 before two rows are fixed, so that one ordinary row
    // always remains below the headings.
    l.SetRowCount(std::max(l.RowCount(), 3));
    l.SetFixedRows(2);
}

// The size setting is kept because Actualiser also calls Disposer, without any size at hand.
void TFicheAffichageListeRencontre::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    FEtapeLargeur = tailles.EtapeLargeur;
    Disposer();
}

// Applies the font, the column widths and the positions, in that order, because the list's width
// is computed from its columns. It can be repeated at will, and must run again after the columns
// are declared, since it walks through those present.
void TFicheAffichageListeRencontre::Disposer()
{
    const int32_t i = falr::Indice(FEtapeLargeur);
    // The text follows the size setting, larger with the large fonts.
    static constexpr std::array<int32_t, 7> Grandes{8, 8, 8, 9, 9, 9, 10}, Normales{6, 7, 7, 7, 7, 7, 8};
    QFont police = ListeRencontres->Liste()->font();
    const int32_t taille = (PolicesAgrandies() ? Grandes : Normales)[size_t(i)];
    // The font is set only when its size really changes, which spares the list a needless font
    // change at each refresh.
    if (police.pointSize() != taille) {
        police.setPointSize(taille);
        ListeRencontres->Liste()->setFont(police);
    }
    for (int32_t n = 1; n <= ListeRencontres->NombreColonnes(); ++n) {
        const uint8_t colonne = ColonneRencontreDeNom(ListeRencontres->NomColonne(n));
        ListeRencontres->AffecterLargeurColonne(n, falr::LargeursColonne(colonne)[size_t(i)]);
    }
    const QRect r = PanelAffichageListeRencontre->rect();
    LabelMessage->setGeometry(r.adjusted(10, 10, -10, -10));
    // The list is no wider than its columns need and no wider than the panel; the title takes the
    // same width.
    const int32_t largeur = std::min(ListeRencontres->LargeurNecessaire(), r.width());
    PanelTitre->setGeometry(0, 0, largeur, 24);
    // With a panel 613 high, the list starts at 30 and is 552 high, so it ends at 582, and the
    // button starts at 588. The subtracted 37 covers the gap under the title, the button's strip
    // and the gap above it. A very low panel gives a height of 0, never a negative one.
    ListeRencontres->setGeometry(0, PanelTitre->height() + 6, largeur,
                                 std::max(0, r.height() - PanelTitre->height() - 37));
    BtnAjouterRencontre->setGeometry(0, std::max(0, r.height() - 25), 200, 22);
}

void TFicheAffichageListeRencontre::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur,
                                                        int32_t&)
{
    // Only lowers the width offered and leaves the height as received. The kind is read from the
    // current selection, because FProfesseurs is updated only by Actualiser and may still describe
    // the previous tab.
    largeur = std::min(largeur, LargeurNecessaireListeRencontre(tailles.EtapeLargeur, falr::ProfesseursCourants()));
}

void TFicheAffichageListeRencontre::Entrer()
{
    AffichagesRencontres().Liste = true;
    Actualiser(0);
}

void TFicheAffichageListeRencontre::Sortir()
{
    LibererContenuListeRencontres();
    AffichagesRencontres().Liste = false;
}

// The panel is hidden while it changes parent and must be shown explicitly afterwards, as Qt hides
// a widget whose parent changes. With a null host the geometry is left alone.
void TFicheAffichageListeRencontre::IntegrerAffichageListeRencontre(QWidget* hote)
{
    PanelAffichageListeRencontre->hide();
    PanelAffichageListeRencontre->setParent(hote);
    if (hote != nullptr)
        PanelAffichageListeRencontre->setGeometry(hote->rect());
    PanelAffichageListeRencontre->show();
}

// Rebuilds the whole display from the current selection. The order matters: columns before
// content, content before sorting, and sorting before the rows are selected again, since a
// meeting's row depends on the sort.
void TFicheAffichageListeRencontre::Actualiser(int32_t)
{
    const TSelectionsAffichage s = SelectionsAffichage();
    FProfesseurs = s.Genre != falr::G::Eleves;
    // In the parents tab these are the students, while proprietaires holds their guardians. The
    // two can differ in size, and students may be selected with no guardian at all.
    const std::vector<uint32_t>& choisis = FProfesseurs ? s.Professeurs : s.Eleves;
    BtnAjouterRencontre->setEnabled(!BtnAjouterRencontre->isHidden() && !cadre::ModeConsultation() &&
                                    !choisis.empty());
    const std::vector<uint32_t> proprietaires = ProprietairesAffichageRencontres(s);
    // Returns before the columns or the content are touched, so the code below can count on at
    // least one owner and on a session.
    if (proprietaires.empty() || AucuneSessionRencontre()) {
        PanelTitre->hide();
        ListeRencontres->hide();
        BtnAjouterRencontre->hide();
        LabelMessage->setText(QString::fromStdString(MessageSansProprietairesRencontres(
            s, "FicAffOngletResponsableListeRencontreSansSelec3", "FicAffRencontreProfesseurSansSelecListe")));
        LabelMessage->show();
        return;
    }
    DeclarerColonnes(FProfesseurs);
    TVokStringList& l = *ListeRencontres->Liste();
    // Consultation mode leaves only multiple selection. Otherwise both tabs allow deletion, and
    // editing in place is added for the teachers tab alone.
    l.SetVokOptions(cadre::ModeConsultation() ? AvecMultiSelec
                    : FProfesseurs            ? AvecMultiSelec | AvecSuppression | AvecModification
                                              : AvecMultiSelec | AvecSuppression);
    RemplirContenuListeRencontres(s);
    const TEtatAffichagesRencontres& a = AffichagesRencontres();
    // Each tab keeps its own sort column, so sorting one does not disturb the other.
    const std::string& tri = FProfesseurs ? a.TriListeProfesseur : a.TriListeAutres;
    TrierContenuListeRencontres(tri, s.Genre);
    ListeRencontres->AffecterColonneDeTri(1, tri);
    // The title: the owner, or how many.
    std::string nom, pluriel;
    int32_t nombre = int32_t(choisis.size());
    if (FProfesseurs) {
        pluriel = TraduireCle("WinConstProfesseurs");
        if (nombre == 1)
            nom = NomCompletProfesseur(choisis.front(), 6);
    } else {
        pluriel = TraduireCle("WinConstResponsablesMin");
        if (nombre == 1) {
            // A single student may have one or two guardians shown, and both are then named.
            // Reading the first element needs no test, because an empty list has already returned.
            nom = CiviliteEtNomResponsable(proprietaires[0]);
            if (proprietaires.size() > 1)
                nom += " " + TraduireCle("FicAffListeRencontreEtDe") + " " + CiviliteEtNomResponsable(proprietaires[1]);
        }
    }
    // A title given to the display goes through TitreAffichage. Without one, a single name stands
    // alone, and three selected teachers give "3 " followed by the plural.
    const std::string titre = !Titre().empty()   ? TitreAffichage(nom, nombre, pluriel)
                              : nombre == 1      ? nom
                                                 : std::to_string(nombre) + " " + pluriel;
    PanelTitre->SetCaption(QString::fromStdString(titre));
    ListeRencontres->ViderSelection();
    ListeRencontres->InitialiserLignes(int32_t(NombreLignesRencontres()), 2, 0);
    // The selection is restored by meeting number, not by row, so it follows the meetings through
    // a new sort. A meeting that is not in the list gives row 0 and is skipped.
    for (uint32_t n : SelectionRencontres().Rencontres())
        if (const uint32_t ligne = LigneDeRencontre(n))
            ListeRencontres->SelectionnerLigne(ligne);
    LabelMessage->hide();
    PanelTitre->show();
    ListeRencontres->show();
    BtnAjouterRencontre->show();
    BtnAjouterRencontre->setEnabled(!cadre::ModeConsultation());
    Disposer();
}

// Keeps the order in which guardians are first met, which the title relies on. Students with
// guardians 5 and 8, then 8 and 0, give 5 and 8: the zero means no guardian and the repeated 8 is
// dropped.
std::vector<uint32_t> ProprietairesAffichageRencontres(const TSelectionsAffichage& s)
{
    if (s.Genre != GenreAffichageRencontres::Eleves)
        return s.Professeurs;
    std::vector<uint32_t> proprietaires;
    for (uint32_t eleve : s.Eleves) {
        const auto [premier, second] = ResponsablesAffichesRencontre(eleve);
        for (uint32_t r : {premier, second})
            if (r != 0 && std::find(proprietaires.begin(), proprietaires.end(), r) == proprietaires.end())
                proprietaires.push_back(r);
    }
    return proprietaires;
}

// The tests go from the most general cause to the most particular: no session first, whatever is
// selected, then students selected but no guardian to show, and last an empty selection. The
// second case assumes the caller has already found no owner.
std::string MessageSansProprietairesRencontres(const TSelectionsAffichage& s, const char* cleEleves,
                                               const char* cleProfesseurs)
{
    const bool eleves = s.Genre == GenreAffichageRencontres::Eleves;
    if (AucuneSessionRencontre())
        return TexteAucuneSessionRencontre();
    if (eleves && !s.Eleves.empty())
        return TraduireCle("FicAffOngletResponsableDesideratasRencontreSansSelec1") + "\r\n" +
               TraduireCle("FicAffOngletResponsableDesideratasRencontreSansSelec2");
    return TraduireCle(eleves ? cleEleves : cleProfesseurs);
}

// Rows without a meeting give 0 and are left out. The numbers are sorted so that the selection
// passed on does not depend on the list's display order.
void TFicheAffichageListeRencontre::ListeRencontresSurSelection()
{
    std::vector<uint32_t> rencontres;
    for (int32_t i = 1; i <= ListeRencontres->NombreLignesSelectionnees(); ++i)
        if (const uint32_t n = RencontreDeLigne(ListeRencontres->LigneSelectionnee(i)))
            rencontres.push_back(n);
    std::sort(rencontres.begin(), rencontres.end());
    SelectionnerRencontresDansAffichages(rencontres, &SelectionRencontres());
    Actualiser(0);
}

void TFicheAffichageListeRencontre::ListeRencontresSurTrierColonnes()
{
    TEtatAffichagesRencontres& a = AffichagesRencontres();
    (FProfesseurs ? a.TriListeProfesseur : a.TriListeAutres) = ListeRencontres->ColonneDeTri(1).substr(0, 30);
    Actualiser(0);
}
