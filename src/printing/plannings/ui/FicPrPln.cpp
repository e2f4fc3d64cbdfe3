/*
 * Lets the user choose how the planning of lessons not taking place is printed, and sends it to
 * preview or printer. Controls write to one shared options record as they change; the constructor
 * fills them from it last, once they are created and wired. Corrections made by a handler are
 * silent, so a handler that adjusts a second control must store both values itself. Page format,
 * margins and axis also drive the preview pane, whose format in turn decides the extent that
 * margins are clamped against. A separate function at the end gathers the displayed day for the
 * print.
 */
#include "printing/plannings/ui/FicPrPln.h"

#include "absences/ui/FichePlanningAbsences.h"
#include "absences/WinAbsen.h"
#include "controls/buttons/QxSkinBouton.h"
#include "framework/base/AfficherMessage.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/QxSkinTreeControl.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/time/Semaines.h"
#include "grid/Blocs.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/FicPParm.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/OptionsPlanningAbsences.h"
#include "printing/ui/ControlesDialoguesPlannings.h"
#include "printing/ui/PanneauImprimante.h"
#include "printing/ui/VclPrevi.h"
#include "settings/InfosBase.h"
#include "settings/ui/FicParametresPrincipale.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_pr_pln {

using namespace planning_absences;

TOptionsPlanningAbsences& O()
{
    return OptionsPlanningAbsences();
}

// The items of the course-content tree, identifiers 0 to 12 in this order.
enum Item : uintptr_t {
    // The position is the identifier, and it also indexes the field table and the labels: a new
    // item needs the same place in all three, before NombreItems.
    icMatieres, icPonderations, icAlternance, icProfesseurs, icAbreviation, icNom, icCivilite, icPrenom,
    icInitiale, icLibelle, icGroupes, icSalles, icSites, NombreItems
};

// The record's byte of an item, and whether it holds 1 when the item is unchecked.
struct TChampItem {
    size_t Offset;
    bool Masque;
};
// Abbreviation and name point at the same byte because they are two sides of one choice; the
// functions below handle them before reaching this table.
constexpr TChampItem Champs[NombreItems] = {
    {SansMatieres, true},   {SansPonderations, true}, {SansAlternance, true}, {SansProfesseurs, true},
    {AbreviationProf, false}, {AbreviationProf, false}, {AvecCivilite, false}, {AvecPrenom, false},
    {InitialePrenom, false}, {SansLibelle, true},      {SansGroupes, true},    {SansSalles, true},
    {SansSites, true}};

// Built once for the process: the texts of the items, by identifier.
const std::vector<QString>& LibellesItems()
{
    static const std::vector<QString> libelles = [] {
        std::vector<QString> l;
        // These ten labels take identifiers 0 to 9 and the three pushed after the loop take 10 to
        // 12, so the order of the pushes matters.
        for (const char* cle : {"FicPlannMatieres", "FicPlannPonderations", "FicPlannAlternance",
                                "WinConstProfesseurs", "FicPlannAbreviation", "WinConstNom", "WinConstCivilite",
                                "WinConstPrenom", "FicPlannInitialePrenomProf", "FicPlannLibelleCours"})
            l.push_back(TexteTraduit(cle));
        l.push_back(TexteTraduit("WinConstGroupes") + QStringLiteral(" / ") + TexteTraduit("WinConstParties"));
        l.push_back(TexteTraduit("WinConstSalles"));
        l.push_back(TexteTraduit("FicPlannSites"));
        return l;
    }();
    return libelles;
}

// The comparison undoes the inverted fields: SansMatieres at 1 with Masque true gives unchecked,
// and at 0 gives checked. AvecPrenom, with Masque false, is read as it stands.
bool ItemCoche(uintptr_t item)
{
    const TOptionsPlanningAbsences& o = O();
    if (item == icAbreviation)
        return o.Drapeau(AbreviationProf);
    if (item == icNom)
        return !o.Drapeau(AbreviationProf);
    const TChampItem& c = Champs[item];
    return o.Drapeau(c.Offset) != c.Masque;
}

// Inverse of ItemCoche() for the fields of the table.
void EcrireItem(uintptr_t item, bool coche)
{
    TOptionsPlanningAbsences& o = O();
    if (item == icAbreviation) {
        // Only a tick is written for this pair. The items are stored one after the other, so if an
        // unticked name also wrote the shared flag, it would erase the abbreviation just chosen.
        if (coche)
            o.FixerDrapeau(AbreviationProf, true);
        return;
    }
    if (item == icNom) {
        if (coche)
            o.FixerDrapeau(AbreviationProf, false);
        return;
    }
    const TChampItem& c = Champs[item];
    o.FixerDrapeau(c.Offset, coche != c.Masque);
}

} // namespace fic_pr_pln

using namespace fic_pr_pln;

// Keeps two opposite margins within two thirds of the page by reducing only the first. With an
// extent of 297 the limit is 198: a margin of 150 facing 100 becomes 98. When the opposite margin
// alone exceeds the limit the result is 0, not a negative number.
int32_t MargeBornee(int32_t marge, int32_t opposee, int32_t etendue)
{
    const int32_t limite = etendue * 2 / 3;
    return marge + opposee > limite ? std::max(limite - opposee, 0) : marge;
}

// Allows the row titles a tenth of each grid's share of the extent: 210 gives 21 for one grid and
// 10 for two, by integer division. A count of 0 is taken as 1, which avoids dividing by zero.
int32_t LargeurTitresMaximale(int32_t etendue, int32_t grilles)
{
    return etendue / (10 * std::max(grilles, 1));
}

TFicheImprimerPlAbs::TFicheImprimerPlAbs(bool avecSites, QWidget* owner)
    : TFicheImpressionPlanning(owner), FAvecSites(avecSites)
{
    SetCaption(TexteTraduit("FicPlannImpressionCoursNayantPasLieu"));

    // The pages come back in the order of these keys, and the indexes 0 to 3 used below rely on
    // it.
    const std::vector<QWidget*> onglets = CreerImprimanteEtOnglets(
        {"FicPlannOngletContenu", "FicPlannOngletMiseEnPage", "FicPlannOngletPolice", "FicPlannOngletOptions"});

    // Content.
    QWidget* contenu = onglets[0];
    auto* plage = GroupeDialogue(contenu, "FicPlannPlageImpression", 5, 3, 270, 46);
    EtiquetteDialogue(plage, "WinConstDe", 8, 18, 25);
    DebutHeure = ListeDialogue(plage, 35, 16, 80);
    EtiquetteDialogue(plage, "WinConstA", 125, 18, 20);
    FinHeure = ListeDialogue(plage, 147, 16, 80);
    GroupeTitreEtPied(contenu, 52, TitreDePage, PieddePage, true);
    auto* groupeCours = GroupeDialogue(contenu, "FicPlannContenudescours", 282, 3, 283, 270);
    VCLTreeControlCours = new TQxSkinTreeControl(groupeCours);
    VCLTreeControlCours->setGeometry(8, 18, 267, 244);

    // Layout.
    QWidget* mise = onglets[1];
    auto* orientation = OngletMiseEnPage(mise, 260, false, 2, 42, {&EditHaut, &EditBas, &EditGauche, &EditDroite});
    BtnPortraitPlanning = CaseDialogue<TQxSkinRadioButton>(orientation, "FicPlannPortrait", 8, 16, 120);
    BtnPaysagePlanning = CaseDialogue<TQxSkinRadioButton>(orientation, "FicPlannPaysage", 140, 16, 120);
    auto* axe = GroupeDialogue(mise, "FicpparmLabelAxeHorizontal", 212, 121, 350, 66);
    BtnEnLignePlanning = CaseDialogue<TQxSkinRadioButton>(axe, "FicpparmHeure", 8, 16, 120);
    BtnEColonnePlanning = CaseDialogue<TQxSkinRadioButton>(axe, "WinConstClasses", 140, 16, 120);
    LabelTailleNoms = EtiquetteDialogue(axe, "FicplannLargeurDuTitreDesLignes", 8, 42, 200);
    EditTailleNoms = EditCentimetres(axe, 210, 40);
    auto* disposition = GroupeDialogue(mise, "FicplannDisposition", 212, 190, 350, 46);
    auto* ressources = EtiquetteDialogue(disposition, nullptr, 8, 18, 200);
    ressources->setText(TexteTraduit("FicplannNbr_de_ressources_par_bloc") + QStringLiteral(" : "));
    BoxNbRessource = ListeDialogue(disposition, 210, 16, 55, 1, 60);
    // These entries go up by tens, so a list index can't be turned into a number by adding 1; the
    // value is looked up by its text when the options are loaded.
    for (int i : {70, 80, 90, 100})
        BoxNbRessource->addItem(QString::number(i));

    // Fonts.
    QWidget* police = onglets[2];
    // The lists ending in 1 are for the lesson text, and those without it are for the resource
    // titles.
    GroupeTailles(police, "FicPlannTailleTexteCours", 5, 3, TailleStandard1, &TailleMinimale1);
    NomDuFont = ListeDialogue(GroupeDialogue(police, "FicPlannCaracteres", 5, 76, 250, 46), 8, 17, 230);
    GroupeTailles(police, "FicPlannTailleRessource", 262, 3, TailleStandard, &TailleMinimale);

    // Options.
    QWidget* options = onglets[3];
    auto* tete = GroupeDialogue(options, "FicPlannEntete", 5, 3, 270, 46);
    DateEtHoraire = CaseDialogue<TQxSkinCheckBox>(tete, "FicPlannDateEtHeure", 8, 18, 125);
    NumeroDePage = CaseDialogue<TQxSkinCheckBox>(tete, "FicPlannNoPage", 138, 18, 125);
    auto* couleur = GroupeDialogue(options, "FicPlannCouleur", 5, 52, 270, 88);
    const char* const clesCouleurs[4] = {"FicPlannSansFontSur", "FicPlannFontGrisSur", "FicPlannTexteEnCouleur",
                                         "FicPlannFontEnCouleur"};
    for (size_t i = 0; i < Couleurs.size(); ++i)
        Couleurs[i] = CaseDialogue<TQxSkinRadioButton>(couleur, clesCouleurs[i], 8, 16 + int(i) * 17, 250);
    Indispo = CaseDialogue<TQxSkinCheckBox>(GroupeDialogue(options, "FicplannContenu", 5, 143, 270, 40), "FicPlannIndisponibilite",
                                            8, 16, 250);
    CreerGroupesOptions(options, {5, 186}, 138, 120, {282, 3}, 283, 265);

    const TBoutonsPlanning boutons = PlacerOngletsEtBoutons(42, 305, 352, 392);
    CancelBtn = boutons.Annuler;
    BtnImprimerPlanning = boutons.Imprimer;

    // Every control writes the record at once.
    const auto drapeau = [&](TQxCustomCBRB* c, size_t offset) {
        // The handler outlives the constructor, so the control pointer and the offset are captured
        // by value.
        SurClic(c, [c, offset] { O().FixerDrapeau(offset, c->Checked()); });
    };
    drapeau(DateEtHoraire, DateEtHeure);
    // The qualification is needed because the check box of the same name hides the record's field
    // inside this class. The title, the sizes and the portrait flag need it too.
    drapeau(NumeroDePage, planning_absences::NumeroDePage);
    drapeau(Indispo, Indisponibilites);
    // Speed and quality share one flag, which the second button writes inverted.
    SurClic(LaVitesse, [this] { O().FixerDrapeau(PrioriteVitesse, LaVitesse->Checked()); });
    SurClic(LaQualite, [this] { O().FixerDrapeau(PrioriteVitesse, !LaQualite->Checked()); });
    for (size_t i = 0; i < Couleurs.size(); ++i)
        SurClic(Couleurs[i], [this] {
            const size_t champs[4] = {SansCouleur, FondGris, TexteCouleur, FondCouleur};
            // All four flags are rewritten at each click, so the flag of the button just left is
            // cleared along with setting the new one.
            for (size_t k = 0; k < 4; ++k)
                O().FixerDrapeau(champs[k], Couleurs[k]->Checked());
        });
    // Two flags encode three choices: the third button leaves both at 0. On loading, the grid flag
    // wins if both are set.
    const auto horaires = [this] {
        O().FixerDrapeau(HorairesSurGrille, HoraireDetaille1->Checked());
        O().FixerDrapeau(HorairesDansCours, HoraireDetaille2->Checked());
    };
    for (TQxSkinRadioButton* b : {HoraireDetaille1, HoraireDetaille2, HoraireDetaille3})
        SurClic(b, horaires);
    SurCoche(BtnPortraitPlanning, [this] { Portrait(true); });
    SurCoche(BtnPaysagePlanning, [this] { Portrait(false); });
    SurCoche(BtnEnLignePlanning, [this] { Axe(true); });
    SurCoche(BtnEColonnePlanning, [this] { Axe(false); });
    connect(TitreDePage, &QLineEdit::textChanged, this,
            [](const QString& t) { O().FixerTexte(planning_absences::TitreDePage, t.left(255).toStdString()); });
    connect(PieddePage, &QLineEdit::textChanged, this,
            [](const QString& t) { O().FixerTexte(PiedDePage, t.left(255).toStdString()); });
    connect(NomDuFont, &QComboBox::currentTextChanged, this,
            [](const QString& t) { O().FixerTexte(NomPolice, t.left(255).toStdString()); });
    connect(TailleStandard1, &QComboBox::currentIndexChanged, this, [this] { Tailles(true, false); });
    connect(TailleMinimale1, &QComboBox::currentIndexChanged, this, [this] { Tailles(true, true); });
    connect(TailleStandard, &QComboBox::currentIndexChanged, this, [this] { Tailles(false, false); });
    connect(TailleMinimale, &QComboBox::currentIndexChanged, this, [this] { Tailles(false, true); });
    connect(BoxNbRessource, &QComboBox::currentIndexChanged, this, [this] {
        // A list without a usable number still stores at least 1 resource per grid.
        O().FixerEntier(RessourcesParGrille, std::max(NombreChoisi(BoxNbRessource), 1));
        Visualisation1->SetNombreRessources(NombreChoisi(BoxNbRessource));
    });
    connect(DebutHeure, &QComboBox::currentIndexChanged, this, [this] {
        // The end follows a start moved past it: start 5 with end 3 gives 5 to 5. The end list's
        // own handler does not run, hence both hours are stored here.
        if (FinHeure->currentIndex() < DebutHeure->currentIndex())
            SelectionnerSansEvenement(FinHeure, DebutHeure->currentIndex());
        // Qt gives -1 when nothing is selected; the record then receives 0.
        O().FixerEntier(PremiereHeure, std::max(DebutHeure->currentIndex(), 0));
        O().FixerEntier(DerniereHeure, std::max(FinHeure->currentIndex(), 0));
    });
    connect(FinHeure, &QComboBox::currentIndexChanged, this, [this] {
        // An end without a selection becomes the last entry before the comparison; otherwise its
        // -1 would drag the start along with it.
        if (FinHeure->currentIndex() < 0)
            SelectionnerSansEvenement(FinHeure, FinHeure->count() - 1);
        if (FinHeure->currentIndex() < DebutHeure->currentIndex())
            SelectionnerSansEvenement(DebutHeure, FinHeure->currentIndex());
        O().FixerEntier(PremiereHeure, std::max(DebutHeure->currentIndex(), 0));
        O().FixerEntier(DerniereHeure, std::max(FinHeure->currentIndex(), 0));
    });
    connect(EditTailleNoms, &QLineEdit::editingFinished, this, [this] { EditTailleNoms1Change(); });
    // Qt emits textEdited for typing only, not for setText(), so margins are clamped at each
    // keystroke while corrections made by code don't come back here. The title width above waits
    // for the end of the edit.
    for (int cote = 0; cote < 4; ++cote)
        connect(EditMarge(cote), &QLineEdit::textEdited, this, [this, cote] { Marge(cote); });
    VCLTreeControlCours->OnMouseUp = [this](QMouseEvent*) { LireContenuCours(); };
    BtnPrevoir->OnClick = [this](QObject*) { BtnPrevoir1Click(); };
    BtnImprimerPlanning->OnClick = [this](QObject*) { BtnImprimerPlanning1Click(); };
    PanelImprimante->ApresConfiguration = [this] { ApresConfiguration(); };
    BtnModifierHoraire->OnClick = [this](QObject*) { BtnModifierHoraireClick(); };

    // Comes last because it reads and fills the controls created above.
    AffecterLesValeurs();
}

TFicheImprimerPlAbs::~TFicheImprimerPlAbs() = default;

// Sides are numbered 0 top, 1 bottom, 2 left, 3 right. Opposite sides differ only in their lowest
// bit, which Marge() uses to find the facing field.
TQxbsSkinEdit* TFicheImprimerPlAbs::EditMarge(int cote) const
{
    return cote == 0 ? EditHaut : cote == 1 ? EditBas : cote == 2 ? EditGauche : EditDroite;
}

void TFicheImprimerPlAbs::AffecterLesValeurs()
{
    // Works on a copy because Marge(), called further down, writes to the live record while the
    // window is being filled.
    const TOptionsPlanningAbsences copie = O();
    LaVitesse->CocherSansNotification(copie.Drapeau(PrioriteVitesse));
    LaQualite->CocherSansNotification(!copie.Drapeau(PrioriteVitesse));
    const size_t champs[4] = {SansCouleur, FondGris, TexteCouleur, FondCouleur};
    for (size_t k = 0; k < 4; ++k)
        Couleurs[k]->CocherSansNotification(copie.Drapeau(champs[k]));
    Indispo->CocherSansNotification(copie.Drapeau(Indisponibilites));
    DateEtHoraire->CocherSansNotification(copie.Drapeau(DateEtHeure));
    NumeroDePage->CocherSansNotification(copie.Drapeau(planning_absences::NumeroDePage));
    (copie.Drapeau(HorairesSurGrille) ? HoraireDetaille1
     : copie.Drapeau(HorairesDansCours) ? HoraireDetaille2
                                        : HoraireDetaille3)
        ->CocherSansNotification(true);

    TVisualisation& v = *Visualisation1;
    const bool portrait = copie.Drapeau(planning_absences::Portrait);
    // The format must be set before the margins are clamped, since Marge() takes the page extent
    // from it.
    v.SetFormat(portrait ? TFormat::Portrait : TFormat::Paysage);
    (portrait ? BtnPortraitPlanning : BtnPaysagePlanning)->CocherSansNotification(true);
    VokPrinter().SetOrientation(portrait ? 0 : 1);
    const bool heures = copie.Drapeau(HeuresEnAbscisse);
    v.SetOrientation(heures ? TOrientation::Abscisse : TOrientation::Ordonnee);
    (heures ? BtnEnLignePlanning : BtnEColonnePlanning)->CocherSansNotification(true);

    RemplirContenuCours();

    {
        const QSignalBlocker garde(EditTailleNoms);
        EditTailleNoms->setText(TexteDixiemes(copie.Entier(LargeurTitreLignes)));
    }
    const std::array<int32_t, 4> marges{copie.Entier(MargeHaut), copie.Entier(MargeBas), copie.Entier(MargeGauche),
                                        copie.Entier(MargeDroite)};
    for (int cote = 0; cote < 4; ++cote) {
        const QSignalBlocker garde(EditMarge(cote));
        EditMarge(cote)->setText(TexteDixiemes(marges[size_t(cote)], 2));
    }
    // A second loop is needed: clamping one side reads the opposite field, so all four must hold
    // their stored values first. This pass also passes the margins to the preview.
    for (int cote = 0; cote < 4; ++cote)
        Marge(cote);

    {
        const QSignalBlocker g1(TitreDePage), g2(PieddePage);
        TitreDePage->setText(QString::fromStdString(copie.Texte(planning_absences::TitreDePage)));
        PieddePage->setText(QString::fromStdString(copie.Texte(PiedDePage)));
    }
    // The lists start at size 1, so size 8 is at index 7.
    SelectionnerSansEvenement(TailleStandard1, copie.Entier(planning_absences::TailleStandard) - 1);
    SelectionnerSansEvenement(TailleMinimale1, copie.Entier(planning_absences::TailleMinimale) - 1);
    SelectionnerSansEvenement(TailleStandard, copie.Entier(TailleStandardLegende) - 1);
    SelectionnerSansEvenement(TailleMinimale, copie.Entier(TailleMinimaleLegende) - 1);

    RemplirLesHeures();
    {
        const QSignalBlocker garde(BoxNbRessource);
        // A stored number missing from the list, such as 75, gives -1 and falls back to the first
        // entry.
        const int i = BoxNbRessource->findText(QString::number(copie.Entier(RessourcesParGrille)));
        BoxNbRessource->setCurrentIndex(i < 0 ? 0 : i);
    }
    v.SetNombreRessources(NombreChoisi(BoxNbRessource));
    v.SetNombreX(1);
    v.SetNombreY(1);
    // The title width can be edited only with the hours on the horizontal axis, the same rule as
    // in Axe().
    EditTailleNoms->setEnabled(heures);
    LabelTailleNoms->setEnabled(heures);
}

void TFicheImprimerPlAbs::RemplirLesHeures()
{
    const TOptionsPlanningAbsences copie = O();
    {
        // Without the blockers, clearing a list would run its handler with index -1 and overwrite
        // the stored hours with 0.
        const QSignalBlocker g1(DebutHeure), g2(FinHeure);
        DebutHeure->clear();
        FinHeure->clear();
        RemplirHoraires(*DebutHeure, true);
        RemplirHoraires(*FinHeure, false);
    }
    // Index of the day's last place: 20 places give 19, and a count of 0 is taken as 1 and gives
    // 0.
    const int dernier = std::max(InfosBase().NombrePlacesParJour, 1) - 1;
    SelectionnerSansEvenement(DebutHeure, copie.Entier(PremiereHeure));
    // An end beyond the day is brought back to its last place: 25 in a day of 20 places gives 19.
    // A negative index, one past the list or one with an empty text ends there too. The corrected
    // end is shown without being written to the record.
    int fin = copie.Entier(DerniereHeure) > dernier ? dernier : copie.Entier(DerniereHeure);
    if (fin < 0 || fin >= FinHeure->count() || FinHeure->itemText(fin).isEmpty())
        fin = dernier;
    SelectionnerSansEvenement(FinHeure, fin);
}

void TFicheImprimerPlAbs::BtnModifierHoraireClick()
{
    OuvrirHorairesPourImpression();
    // The printed hours may have changed: the hour lists show them again.
    RemplirLesHeures();
}

// Rebuilds the tree from the record. A parent has to be added before its children, which receive
// its node: title and first name hang under the name, and the initial under the first name.
void TFicheImprimerPlAbs::RemplirContenuCours()
{
    TQxSkinTreeControl& t = *VCLTreeControlCours;
    const auto& l = LibellesItems();
    t.Vider();
    QTreeWidgetItem* premier = t.AjouterNoeud(nullptr, 1, ItemCoche(icMatieres), l[icMatieres], icMatieres);
    t.AjouterNoeud(nullptr, 1, ItemCoche(icPonderations), l[icPonderations], icPonderations);
    t.AjouterNoeud(nullptr, 1, ItemCoche(icAlternance), l[icAlternance], icAlternance);
    QTreeWidgetItem* profs = t.AjouterNoeud(nullptr, 1, ItemCoche(icProfesseurs), l[icProfesseurs], icProfesseurs);
    t.AjouterNoeud(profs, 2, ItemCoche(icAbreviation), l[icAbreviation], icAbreviation);
    QTreeWidgetItem* nom = t.AjouterNoeud(profs, 2, ItemCoche(icNom), l[icNom], icNom);
    t.AjouterNoeud(nom, 1, ItemCoche(icCivilite), l[icCivilite], icCivilite);
    QTreeWidgetItem* prenom = t.AjouterNoeud(nom, 1, ItemCoche(icPrenom), l[icPrenom], icPrenom);
    t.AjouterNoeud(prenom, 1, ItemCoche(icInitiale), l[icInitiale], icInitiale);
    t.AjouterNoeud(nullptr, 1, ItemCoche(icLibelle), l[icLibelle], icLibelle);
    t.AjouterNoeud(nullptr, 1, ItemCoche(icGroupes), l[icGroupes], icGroupes);
    t.AjouterNoeud(nullptr, 1, ItemCoche(icSalles), l[icSalles], icSalles);
    // Without sites the item has no node, so the loops here and in LireContenuCours() pass over
    // its identifier.
    if (FAvecSites)
        t.AjouterNoeud(nullptr, 1, ItemCoche(icSites), l[icSites], icSites);
    for (uintptr_t i = 0; i < NombreItems; ++i)
        if (i != icSites || FAvecSites)
            t.Cocher(i, ItemCoche(i));
    t.SelectionnerNoeud(premier);
}

// Stores the whole tree after a mouse release, since one click can change the state of other
// items. An item counts as ticked only when it is also active, so an inactive title is stored as
// absent. If abbreviation and name are both inactive, neither writes and their shared flag keeps
// its last value.
void TFicheImprimerPlAbs::LireContenuCours()
{
    for (uintptr_t i = 0; i < NombreItems; ++i)
        if (i != icSites || FAvecSites)
            EcrireItem(i, VCLTreeControlCours->EstActif(i) && VCLTreeControlCours->EstCoche(i));
}

// The fonts are those of the current printer, so the list is filled again after each printer
// configuration. An empty stored name asks for the fallback face.
void TFicheImprimerPlAbs::NomDuFontRemplir()
{
    const std::string nom = O().Texte(NomPolice);
    RemplirPolices(NomDuFont, VokPrinter().Fonts(), QString::fromStdString(nom.empty() ? "Arial" : nom));
}

// Keeps the minimum size at or below the wanted size for the lesson text (`cours`) or the resource
// titles. `minimum` tells which list the user moved, and the other one gives way: raising the
// minimum to 12 over a wanted 10 raises the wanted size to 12, while lowering the wanted size to 6
// under a minimum of 9 lowers the minimum to 6.
void TFicheImprimerPlAbs::Tailles(bool cours, bool minimum)
{
    TQxbsSkinComboBox* voulue = cours ? TailleStandard1 : TailleStandard;
    TQxbsSkinComboBox* mini = cours ? TailleMinimale1 : TailleMinimale;
    if (voulue->currentIndex() < mini->currentIndex())
        SelectionnerSansEvenement(minimum ? voulue : mini, (minimum ? mini : voulue)->currentIndex());
    // Both sizes are stored because the silent correction doesn't run the other list's handler.
    O().FixerEntier(cours ? planning_absences::TailleStandard : TailleStandardLegende, NombreChoisi(voulue));
    O().FixerEntier(cours ? planning_absences::TailleMinimale : TailleMinimaleLegende, NombreChoisi(mini));
}

// Clamps one margin against its opposite, then gives the result to the preview and the record. It
// relies on the preview's format and the opposite field being up to date.
void TFicheImprimerPlAbs::Marge(int cote)
{
    TVisualisation& v = *Visualisation1;
    const bool portrait = v.Format() == TFormat::Portrait;
    const bool vertical = cote < 2;
    // The page's extent in the margin's direction, in millimetres.
    const int32_t etendue = vertical == portrait ? v.HauteurPage() : v.LargeurPage();
    TQxbsSkinEdit* edit = EditMarge(cote);
    const int32_t tape = DixiemesSaisis(edit);
    const int32_t m = MargeBornee(tape, DixiemesSaisis(EditMarge(cote ^ 1)), etendue);
    // The field is rewritten only when the value was reduced, so an accepted entry stays as the
    // user typed it.
    if (m != tape) {
        const QSignalBlocker garde(edit);
        edit->setText(TexteDixiemes(m, 2));
    }
    switch (cote) {
    case 0: v.SetMargeHaut(m), O().FixerEntier(MargeHaut, m); break;
    case 1: v.SetMargeBas(m), O().FixerEntier(MargeBas, m); break;
    case 2: v.SetMargeGauche(m), O().FixerEntier(MargeGauche, m); break;
    default: v.SetMargeDroite(m), O().FixerEntier(MargeDroite, m); break;
    }
}

// Limits the title width by the page's horizontal extent in its current orientation, which is the
// upright sheet's height in landscape.
void TFicheImprimerPlAbs::EditTailleNoms1Change()
{
    TVisualisation& v = *Visualisation1;
    const bool portrait = v.Format() == TFormat::Portrait;
    const int32_t maximum = LargeurTitresMaximale(portrait ? v.LargeurPage() : v.HauteurPage(),
                                                  portrait ? v.NombreX() : v.NombreY());
    int32_t n = DixiemesSaisis(EditTailleNoms);
    if (n > maximum) {
        n = maximum;
        const QSignalBlocker garde(EditTailleNoms);
        EditTailleNoms->setText(TexteDixiemes(n));
    }
    O().FixerEntier(LargeurTitreLignes, n);
}

// Applies an orientation to the printer, the preview, the margins and the record.
void TFicheImprimerPlAbs::Portrait(bool portrait)
{
    VokPrinter().SetOrientation(portrait ? 0 : 1);
    TVisualisation& v = *Visualisation1;
    const TFormat voulu = portrait ? TFormat::Portrait : TFormat::Paysage;
    // The margins turn only on a real change of format. A repeated call with the same orientation,
    // as may follow a printer configuration, would otherwise swap them again.
    if (v.Format() != voulu) {
        v.SetFormat(voulu);
        // The page turns: left and top exchange, right and bottom too.
        const int32_t haut = DixiemesSaisis(EditHaut), bas = DixiemesSaisis(EditBas), gauche = DixiemesSaisis(EditGauche),
                      droite = DixiemesSaisis(EditDroite);
        // In the order of the sides, 10, 20, 30, 40 become 30, 40, 10, 20. All four fields are
        // filled before any clamping because Marge() reads them in pairs.
        const std::array<int32_t, 4> nouvelles{gauche, droite, haut, bas};
        for (int cote = 0; cote < 4; ++cote) {
            const QSignalBlocker garde(EditMarge(cote));
            EditMarge(cote)->setText(TexteDixiemes(nouvelles[size_t(cote)], 2));
        }
        // The smaller margin of each pair is clamped first.
        for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}}) {
            // The side clamped first is the one that gives way. For 50 and 120 with a limit of
            // 140, the 50 drops to 20, then 120 + 20 fits and the larger margin is kept.
            if (nouvelles[size_t(a)] < nouvelles[size_t(b)])
                Marge(a), Marge(b);
            else
                Marge(b), Marge(a);
        }
    }
    v.SetNombreX(1);
    v.SetNombreY(1);
    O().FixerDrapeau(planning_absences::Portrait, portrait);
}

void TFicheImprimerPlAbs::Axe(bool heures)
{
    Visualisation1->SetOrientation(heures ? TOrientation::Abscisse : TOrientation::Ordonnee);
    EditTailleNoms->setEnabled(heures);
    LabelTailleNoms->setEnabled(heures);
    if (heures) {
        Visualisation1->SetNombreX(1);
        Visualisation1->SetNombreY(1);
    }
    O().FixerDrapeau(HeuresEnAbscisse, heures);
}

void TFicheImprimerPlAbs::BtnPrevoir1Click()
{
    // The record must hold a single grid each way before the output step is called.
    O().FixerEntier(NombreX, 1);
    O().FixerEntier(NombreY, 1);
    // The preview receives the current tab's index, whereas printing passes 0.
    PreparerSortiePlanning(true, PageControl->currentIndex());
}

void TFicheImprimerPlAbs::BtnImprimerPlanning1Click()
{
    O().FixerEntier(NombreX, 1);
    O().FixerEntier(NombreY, 1);
    PreparerSortiePlanning(false, 0);
}

void TFicheImprimerPlAbs::ApresConfiguration()
{
    // Any orientation other than 1 counts as portrait. The button is ticked silently, so
    // Portrait() has to be called explicitly to bring the margins, preview and record into line
    // with the printer.
    const bool portrait = VokPrinter().Orientation() != 1;
    (portrait ? BtnPortraitPlanning : BtnPaysagePlanning)->CocherSansNotification(true);
    Portrait(portrait);
    NomDuFontRemplir();
}

// Collects what the absences window shows: its rows, day, date and whether class parts are
// unfolded.
TJourneePlanningAbsences JourneeAffichee(QWidget* ficheAffichage)
{
    TJourneePlanningAbsences j;
    // The cast gives null for a null pointer as well as for another kind of widget; the window
    // found by FichePlanningAbsences() is then used. With neither, the caller gets a default day.
    auto* fiche = qobject_cast<TFichePlanningAbsences*>(ficheAffichage);
    if (fiche == nullptr)
        fiche = FichePlanningAbsences();
    if (fiche == nullptr)
        return j;
    j.Lignes = fiche->Lignes();
    // A negative day index is taken as the first day.
    j.Jour = std::max(JourPlanning(), 0);
    j.Date = fiche->DateDuJour();
    const auto& depliees = CrochetsDesBlocsGrille().PartiesDeClassesDepliees;
    // The callback may be unset, in which case the rows are not taken by parts.
    j.ParParties = depliees && depliees();
    return j;
}
