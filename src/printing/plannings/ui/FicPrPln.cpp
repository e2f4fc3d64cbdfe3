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
#include "printing/ui/VclPrStp.h"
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

template <class T>
T* Case(QWidget* parent, const char* cle, int x, int y, int w = 150)
{
    auto* c = new T(parent);
    if (cle)
        c->SetCaption(TexteTraduit(cle));
    c->setGeometry(x, y, w, 17);
    return c;
}

// The items of the course-content tree, identifiers 0 to 12 in this order.
enum Item : uintptr_t {
    icMatieres, icPonderations, icAlternance, icProfesseurs, icAbreviation, icNom, icCivilite, icPrenom,
    icInitiale, icLibelle, icGroupes, icSalles, icSites, NombreItems
};

// The record's byte of an item, and whether it holds 1 when the item is unchecked.
struct TChampItem {
    size_t Offset;
    bool Masque;
};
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

void EcrireItem(uintptr_t item, bool coche)
{
    TOptionsPlanningAbsences& o = O();
    if (item == icAbreviation) {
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

int32_t MargeBornee(int32_t marge, int32_t opposee, int32_t etendue)
{
    const int32_t limite = etendue * 2 / 3;
    return marge + opposee > limite ? std::max(limite - opposee, 0) : marge;
}

int32_t LargeurTitresMaximale(int32_t etendue, int32_t grilles)
{
    return etendue / (10 * std::max(grilles, 1));
}

TFicheImprimerPlAbs::TFicheImprimerPlAbs(bool avecSites, QWidget* owner)
    : TQxSkinFormImpression(owner), FAvecSites(avecSites), FReglage(new TVokPrinterSetup)
{
    SetCaption(TexteTraduit("FicPlannImpressionCoursNayantPasLieu"));
    QWidget* zone = ZoneClient();

    auto* imprimante = new TQxSkinPanel(zone);
    imprimante->setGeometry(5, 5, 575, 32);
    EtiquetteDialogue(imprimante, "FicPlannImprimante", 6, 8, 70);
    LabelImprimante1 = EtiquetteDialogue(imprimante, nullptr, 76, 8, 135);
    EtiquetteDialogue(imprimante, "FicPlannFormat", 213, 8, 50);
    LabelFormat1 = EtiquetteDialogue(imprimante, nullptr, 262, 8, 115);
    EtiquetteDialogue(imprimante, "FicPlannNbCopies", 380, 8, 50);
    ComboBoxNumCopies = ListeDialogue(imprimante, 432, 5, 55);
    BtnConfigurer = new TQxbsSkinButton(imprimante);
    BtnConfigurer->SetCaption(TexteTraduit("FicPlannBtnConfigurer"));
    BtnConfigurer->setGeometry(492, 4, 78, 24);

    PageControl = new TQxbsSkinPageControl(zone);
    std::array<TQxbsSkinTabSheet*, 4> onglets{};
    const char* const titres[4] = {"FicPlannOngletContenu", "FicPlannOngletMiseEnPage", "FicPlannOngletPolice",
                                   "FicPlannOngletOptions"};
    for (size_t i = 0; i < onglets.size(); ++i) {
        onglets[i] = new TQxbsSkinTabSheet;
        PageControl->AjouterPage(onglets[i], TexteTraduit(titres[i]));
    }

    // Content.
    QWidget* contenu = onglets[0];
    auto* plage = GroupeDialogue(contenu, "FicPlannPlageImpression", 5, 3, 270, 46);
    EtiquetteDialogue(plage, "WinConstDe", 8, 18, 25);
    DebutHeure = ListeDialogue(plage, 35, 16, 80);
    EtiquetteDialogue(plage, "WinConstA", 125, 18, 20);
    FinHeure = ListeDialogue(plage, 147, 16, 80);
    auto* entete = GroupeDialogue(contenu, "FicPparmEnteteEtPiedDePage", 5, 52, 270, 120);
    EtiquetteDialogue(entete, "FicPlannTitreDePage", 8, 18, 250);
    TitreDePage = new TQxbsSkinEdit(entete);
    TitreDePage->setMaxLength(100);
    TitreDePage->setGeometry(8, 36, 254, 21);
    EtiquetteDialogue(entete, "FicPlannPiedDePage", 8, 64, 250);
    PieddePage = new TQxbsSkinEdit(entete);
    PieddePage->setMaxLength(255);
    PieddePage->setGeometry(8, 82, 254, 21);
    auto* groupeCours = GroupeDialogue(contenu, "FicPlannContenudescours", 282, 3, 283, 270);
    VCLTreeControlCours = new TQxSkinTreeControl(groupeCours);
    VCLTreeControlCours->setGeometry(8, 18, 267, 244);

    // Layout.
    QWidget* mise = onglets[1];
    Visualisation1 = new TVisualisation(mise);
    Visualisation1->setGeometry(5, 5, 200, 260);
    Visualisation1->SetTypeDessin(TTypeDessin::Planning);
    Visualisation1->SetLibellePiedDePage(TexteTraduit("WinConstPiedDePage"));
    Visualisation1->SetLargeurPage(210);
    Visualisation1->SetHauteurPage(297);
    auto* marges = GroupeDialogue(mise, "FicPlannMargescm", 212, 3, 200, 70);
    EtiquetteDialogue(marges, "FicPlannHaut", 8, 18, 40);
    EditHaut = EditCentimetres(marges, 48, 16, 2);
    EtiquetteDialogue(marges, "FicPlannBas", 8, 44, 40);
    EditBas = EditCentimetres(marges, 48, 42, 2);
    EtiquetteDialogue(marges, "FicPlannGauche", 100, 18, 50);
    EditGauche = EditCentimetres(marges, 150, 16, 2);
    EtiquetteDialogue(marges, "FicPlannDroite", 100, 44, 50);
    EditDroite = EditCentimetres(marges, 150, 42, 2);
    auto* orientation = GroupeDialogue(mise, "FicplannOrientation", 212, 76, 350, 42);
    BtnPortraitPlanning = Case<TQxSkinRadioButton>(orientation, "FicPlannPortrait", 8, 16, 120);
    BtnPaysagePlanning = Case<TQxSkinRadioButton>(orientation, "FicPlannPaysage", 140, 16, 120);
    auto* axe = GroupeDialogue(mise, "FicpparmLabelAxeHorizontal", 212, 121, 350, 66);
    BtnEnLignePlanning = Case<TQxSkinRadioButton>(axe, "FicpparmHeure", 8, 16, 120);
    BtnEColonnePlanning = Case<TQxSkinRadioButton>(axe, "WinConstClasses", 140, 16, 120);
    LabelTailleNoms = EtiquetteDialogue(axe, "FicplannLargeurDuTitreDesLignes", 8, 42, 200);
    EditTailleNoms = EditCentimetres(axe, 210, 40);
    auto* disposition = GroupeDialogue(mise, "FicplannDisposition", 212, 190, 350, 46);
    auto* ressources = EtiquetteDialogue(disposition, nullptr, 8, 18, 200);
    ressources->setText(TexteTraduit("FicplannNbr_de_ressources_par_bloc") + QStringLiteral(" : "));
    BoxNbRessource = ListeDialogue(disposition, 210, 16, 55, 1, 60);
    for (int i : {70, 80, 90, 100})
        BoxNbRessource->addItem(QString::number(i));

    // Fonts.
    QWidget* police = onglets[2];
    auto* cours = GroupeDialogue(police, "FicPlannTailleTexteCours", 5, 3, 250, 70);
    EtiquetteDialogue(cours, "FicPlannTaillePossible", 8, 18, 150);
    TailleStandard1 = ListeDialogue(cours, 170, 16, 50, 1, 20);
    EtiquetteDialogue(cours, "FicPlannTailleMinimale", 8, 44, 150);
    TailleMinimale1 = ListeDialogue(cours, 170, 42, 50, 1, 20);
    NomDuFont = ListeDialogue(GroupeDialogue(police, "FicPlannCaracteres", 5, 76, 250, 46), 8, 17, 230);
    auto* noms = GroupeDialogue(police, "FicPlannTailleRessource", 262, 3, 250, 70);
    EtiquetteDialogue(noms, "FicPlannTaillePossible", 8, 18, 150);
    TailleStandard = ListeDialogue(noms, 170, 16, 50, 1, 20);
    EtiquetteDialogue(noms, "FicPlannTailleMinimale", 8, 44, 150);
    TailleMinimale = ListeDialogue(noms, 170, 42, 50, 1, 20);

    // Options.
    QWidget* options = onglets[3];
    auto* tete = GroupeDialogue(options, "FicPlannEntete", 5, 3, 270, 46);
    DateEtHoraire = Case<TQxSkinCheckBox>(tete, "FicPlannDateEtHeure", 8, 18, 125);
    NumeroDePage = Case<TQxSkinCheckBox>(tete, "FicPlannNoPage", 138, 18, 125);
    auto* couleur = GroupeDialogue(options, "FicPlannCouleur", 5, 52, 270, 88);
    const char* const clesCouleurs[4] = {"FicPlannSansFontSur", "FicPlannFontGrisSur", "FicPlannTexteEnCouleur",
                                         "FicPlannFontEnCouleur"};
    for (size_t i = 0; i < Couleurs.size(); ++i)
        Couleurs[i] = Case<TQxSkinRadioButton>(couleur, clesCouleurs[i], 8, 16 + int(i) * 17, 250);
    Indispo = Case<TQxSkinCheckBox>(GroupeDialogue(options, "FicplannContenu", 5, 143, 270, 40), "FicPlannIndisponibilite",
                                    8, 16, 250);
    auto* priorite = GroupeDialogue(options, "FicPlannPriorite", 5, 186, 270, 40);
    LaVitesse = Case<TQxSkinRadioButton>(priorite, "FicPlannVitesse", 8, 16, 120);
    LaQualite = Case<TQxSkinRadioButton>(priorite, "FicPlannQualite", 138, 16, 120);
    auto* horaire = GroupeDialogue(options, "FicPlannHoraire", 282, 3, 283, 100);
    BtnModifierHoraire = new TQxbsSkinButton(horaire);
    BtnModifierHoraire->SetCaption(TexteTraduit("FicpparmModifierLesHorairesAImprimer"));
    BtnModifierHoraire->setGeometry(8, 16, 265, 24);
    HoraireDetaille1 = Case<TQxSkinRadioButton>(horaire, "FicPlannSurGrille", 8, 44, 265);
    HoraireDetaille2 = Case<TQxSkinRadioButton>(horaire, "FicPlannDansLeCours", 8, 61, 265);
    HoraireDetaille3 = Case<TQxSkinRadioButton>(horaire, "FicPlannParNumero", 8, 78, 265);

    auto* boutons = new TQxSkinPanel(zone);
    boutons->SetBevelOuter(TBevelCut::bvNone);
    CancelBtn = new TQxbsSkinButton(boutons);
    CancelBtn->SetCaption(TexteTraduit("FicPlannCancelBtn"));
    CancelBtn->SetCancel(true);
    CancelBtn->SetModalResult(ResultatMessage::Annuler);
    CancelBtn->setGeometry(0, 4, 100, 25);
    BtnPrevoir = new TQxbsSkinButton(boutons);
    BtnPrevoir->SetCaption(TexteTraduit("FicPlannBtnPrevoir"));
    BtnPrevoir->SetModalResult(ResultatMessage::Oui);
    BtnPrevoir->setGeometry(110, 4, 100, 25);
    BtnImprimerPlanning = new TQxbsSkinButton(boutons);
    BtnImprimerPlanning->SetCaption(TexteTraduit("FicPlannImprimer"));
    BtnImprimerPlanning->SetModalResult(ResultatMessage::OK);
    BtnImprimerPlanning->SetDefault(true);
    BtnImprimerPlanning->setGeometry(220, 4, 100, 25);
    PageControl->setGeometry(5, 42, 575, 305);
    boutons->setGeometry(5, 352, 575, 34);
    SetClientWidth(585);
    SetClientHeight(392);
    PageControl->setCurrentIndex(std::clamp(EtatPlanning().OngletDialogue, 0, 3));

    // Every control writes the record at once.
    const auto surClic = [](TQxCustomCBRB* c, auto f) { c->OnClick = [f](QObject*) { f(); }; };
    const auto drapeau = [&](TQxCustomCBRB* c, size_t offset) {
        surClic(c, [c, offset] { O().FixerDrapeau(offset, c->Checked()); });
    };
    drapeau(DateEtHoraire, DateEtHeure);
    drapeau(NumeroDePage, planning_absences::NumeroDePage);
    drapeau(Indispo, Indisponibilites);
    surClic(LaVitesse, [this] { O().FixerDrapeau(PrioriteVitesse, LaVitesse->Checked()); });
    surClic(LaQualite, [this] { O().FixerDrapeau(PrioriteVitesse, !LaQualite->Checked()); });
    for (size_t i = 0; i < Couleurs.size(); ++i)
        surClic(Couleurs[i], [this] {
            const size_t champs[4] = {SansCouleur, FondGris, TexteCouleur, FondCouleur};
            for (size_t k = 0; k < 4; ++k)
                O().FixerDrapeau(champs[k], Couleurs[k]->Checked());
        });
    const auto horaires = [this] {
        O().FixerDrapeau(HorairesSurGrille, HoraireDetaille1->Checked());
        O().FixerDrapeau(HorairesDansCours, HoraireDetaille2->Checked());
    };
    for (TQxSkinRadioButton* b : {HoraireDetaille1, HoraireDetaille2, HoraireDetaille3})
        surClic(b, horaires);
    surClic(BtnPortraitPlanning, [this] {
        if (BtnPortraitPlanning->Checked())
            Portrait(true);
    });
    surClic(BtnPaysagePlanning, [this] {
        if (BtnPaysagePlanning->Checked())
            Portrait(false);
    });
    surClic(BtnEnLignePlanning, [this] {
        if (BtnEnLignePlanning->Checked())
            Axe(true);
    });
    surClic(BtnEColonnePlanning, [this] {
        if (BtnEColonnePlanning->Checked())
            Axe(false);
    });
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
        O().FixerEntier(RessourcesParGrille, std::max(NombreChoisi(BoxNbRessource), 1));
        Visualisation1->SetNombreRessources(NombreChoisi(BoxNbRessource));
    });
    connect(DebutHeure, &QComboBox::currentIndexChanged, this, [this] {
        if (FinHeure->currentIndex() < DebutHeure->currentIndex())
            SelectionnerSansEvenement(FinHeure, DebutHeure->currentIndex());
        O().FixerEntier(PremiereHeure, std::max(DebutHeure->currentIndex(), 0));
        O().FixerEntier(DerniereHeure, std::max(FinHeure->currentIndex(), 0));
    });
    connect(FinHeure, &QComboBox::currentIndexChanged, this, [this] {
        if (FinHeure->currentIndex() < 0)
            SelectionnerSansEvenement(FinHeure, FinHeure->count() - 1);
        if (FinHeure->currentIndex() < DebutHeure->currentIndex())
            SelectionnerSansEvenement(DebutHeure, FinHeure->currentIndex());
        O().FixerEntier(PremiereHeure, std::max(DebutHeure->currentIndex(), 0));
        O().FixerEntier(DerniereHeure, std::max(FinHeure->currentIndex(), 0));
    });
    connect(EditTailleNoms, &QLineEdit::editingFinished, this, [this] { EditTailleNoms1Change(); });
    for (int cote = 0; cote < 4; ++cote)
        connect(EditMarge(cote), &QLineEdit::textEdited, this, [this, cote] { Marge(cote); });
    connect(ComboBoxNumCopies, &QComboBox::currentIndexChanged, this, [this] { Copies(); });
    VCLTreeControlCours->OnMouseUp = [this](QMouseEvent*) { LireContenuCours(); };
    BtnPrevoir->OnClick = [this](QObject*) { BtnPrevoir1Click(); };
    BtnImprimerPlanning->OnClick = [this](QObject*) { BtnImprimerPlanning1Click(); };
    BtnConfigurer->OnClick = [this](QObject*) { BtnConfigurerClick(); };
    BtnModifierHoraire->OnClick = [this](QObject*) { BtnModifierHoraireClick(); };

    AffecterLesValeurs();
}

TFicheImprimerPlAbs::~TFicheImprimerPlAbs()
{
    delete FReglage;
}

TQxbsSkinEdit* TFicheImprimerPlAbs::EditMarge(int cote) const
{
    return cote == 0 ? EditHaut : cote == 1 ? EditBas : cote == 2 ? EditGauche : EditDroite;
}

void TFicheImprimerPlAbs::showEvent(QShowEvent* e)
{
    Imprimante();
    AffecterLesValeurs();
    NomDuFontRemplir();
    if (!FActive) {
        FActive = true;
        const QSignalBlocker garde(ComboBoxNumCopies);
        ComboBoxNumCopies->clear();
        for (int i = 1; i <= 100; ++i)
            ComboBoxNumCopies->addItem(QString::number(i));
    }
    SelectionnerSansEvenement(ComboBoxNumCopies, NombreCopiesPlannings() - 1);
    Copies();
    TQxSkinFormImpression::showEvent(e);
}

void TFicheImprimerPlAbs::Imprimante()
{
    TVokPrinter& p = VokPrinter();
    const auto& noms = p.Printers();
    const int32_t i = p.PrinterIndex();
    LabelImprimante1->setText(i >= 0 && size_t(i) < noms.size() ? QString::fromStdString(noms[size_t(i)]) : QString());
    int32_t largeur = 0, longueur = 0;
    std::string papier;
    p.GetPaperInfo(largeur, longueur, papier);
    LabelFormat1->setText(QString::fromStdString(papier));
}

void TFicheImprimerPlAbs::Copies()
{
    const int n = NombreChoisi(ComboBoxNumCopies);
    if (n <= 0)
        return;
    NombreCopiesPlannings() = n;
    VokPrinter().SetCopies(n);
}

void TFicheImprimerPlAbs::AffecterLesValeurs()
{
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
    for (int cote = 0; cote < 4; ++cote)
        Marge(cote);

    {
        const QSignalBlocker g1(TitreDePage), g2(PieddePage);
        TitreDePage->setText(QString::fromStdString(copie.Texte(planning_absences::TitreDePage)));
        PieddePage->setText(QString::fromStdString(copie.Texte(PiedDePage)));
    }
    SelectionnerSansEvenement(TailleStandard1, copie.Entier(planning_absences::TailleStandard) - 1);
    SelectionnerSansEvenement(TailleMinimale1, copie.Entier(planning_absences::TailleMinimale) - 1);
    SelectionnerSansEvenement(TailleStandard, copie.Entier(TailleStandardLegende) - 1);
    SelectionnerSansEvenement(TailleMinimale, copie.Entier(TailleMinimaleLegende) - 1);

    RemplirLesHeures();
    {
        const QSignalBlocker garde(BoxNbRessource);
        const int i = BoxNbRessource->findText(QString::number(copie.Entier(RessourcesParGrille)));
        BoxNbRessource->setCurrentIndex(i < 0 ? 0 : i);
    }
    v.SetNombreRessources(NombreChoisi(BoxNbRessource));
    v.SetNombreX(1);
    v.SetNombreY(1);
    EditTailleNoms->setEnabled(heures);
    LabelTailleNoms->setEnabled(heures);
}

void TFicheImprimerPlAbs::RemplirLesHeures()
{
    const TOptionsPlanningAbsences copie = O();
    {
        const QSignalBlocker g1(DebutHeure), g2(FinHeure);
        DebutHeure->clear();
        FinHeure->clear();
        RemplirHoraires(*DebutHeure, true);
        RemplirHoraires(*FinHeure, false);
    }
    const int dernier = std::max(InfosBase().NombrePlacesParJour, 1) - 1;
    SelectionnerSansEvenement(DebutHeure, copie.Entier(PremiereHeure));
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
    if (FAvecSites)
        t.AjouterNoeud(nullptr, 1, ItemCoche(icSites), l[icSites], icSites);
    for (uintptr_t i = 0; i < NombreItems; ++i)
        if (i != icSites || FAvecSites)
            t.Cocher(i, ItemCoche(i));
    t.SelectionnerNoeud(premier);
}

void TFicheImprimerPlAbs::LireContenuCours()
{
    for (uintptr_t i = 0; i < NombreItems; ++i)
        if (i != icSites || FAvecSites)
            EcrireItem(i, VCLTreeControlCours->EstActif(i) && VCLTreeControlCours->EstCoche(i));
}

void TFicheImprimerPlAbs::NomDuFontRemplir()
{
    const QSignalBlocker garde(NomDuFont);
    NomDuFont->clear();
    QStringList noms;
    for (const std::string& n : VokPrinter().Fonts())
        noms << QString::fromStdString(n);
    noms.sort(Qt::CaseInsensitive);
    NomDuFont->addItems(noms);
    const std::string nom = O().Texte(NomPolice);
    const int i = NomDuFont->findText(QString::fromStdString(nom.empty() ? "Arial" : nom));
    NomDuFont->setCurrentIndex(i < 0 ? (NomDuFont->count() > 0 ? 0 : -1) : i);
}

void TFicheImprimerPlAbs::Tailles(bool cours, bool minimum)
{
    TQxbsSkinComboBox* voulue = cours ? TailleStandard1 : TailleStandard;
    TQxbsSkinComboBox* mini = cours ? TailleMinimale1 : TailleMinimale;
    if (voulue->currentIndex() < mini->currentIndex())
        SelectionnerSansEvenement(minimum ? voulue : mini, (minimum ? mini : voulue)->currentIndex());
    O().FixerEntier(cours ? planning_absences::TailleStandard : TailleStandardLegende, NombreChoisi(voulue));
    O().FixerEntier(cours ? planning_absences::TailleMinimale : TailleMinimaleLegende, NombreChoisi(mini));
}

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

void TFicheImprimerPlAbs::Portrait(bool portrait)
{
    VokPrinter().SetOrientation(portrait ? 0 : 1);
    TVisualisation& v = *Visualisation1;
    const TFormat voulu = portrait ? TFormat::Portrait : TFormat::Paysage;
    if (v.Format() != voulu) {
        v.SetFormat(voulu);
        // The page turns: left and top exchange, right and bottom too.
        const int32_t haut = DixiemesSaisis(EditHaut), bas = DixiemesSaisis(EditBas), gauche = DixiemesSaisis(EditGauche),
                      droite = DixiemesSaisis(EditDroite);
        const std::array<int32_t, 4> nouvelles{gauche, droite, haut, bas};
        for (int cote = 0; cote < 4; ++cote) {
            const QSignalBlocker garde(EditMarge(cote));
            EditMarge(cote)->setText(TexteDixiemes(nouvelles[size_t(cote)], 2));
        }
        // The smaller margin of each pair is clamped first.
        for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}}) {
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
    EtatPlanning().OngletDialogue = PageControl->currentIndex();
    O().FixerEntier(NombreX, 1);
    O().FixerEntier(NombreY, 1);
    TVokCanvasDestination& d = VokCanvasDestination();
    d.SetSurImprimante(false);
    d.SetAvecZoom(true);
    d.SetPleinePage(false);
    d.SetImage(nullptr);
    d.SetDefilement(nullptr);
    EtatPlanning().ApercuPageParPage = true;
}

void TFicheImprimerPlAbs::BtnImprimerPlanning1Click()
{
    EtatPlanning().OngletDialogue = 0;
    O().FixerEntier(NombreX, 1);
    O().FixerEntier(NombreY, 1);
    TVokCanvasDestination& d = VokCanvasDestination();
    d.SetSurImprimante(true);
    d.SetAvecZoom(false);
    d.SetImage(nullptr);
    d.SetDefilement(nullptr);
    EtatPlanning().ApercuPageParPage = true;
}

void TFicheImprimerPlAbs::BtnConfigurerClick()
{
    FReglage->Execute();
    const bool portrait = VokPrinter().Orientation() != 1;
    (portrait ? BtnPortraitPlanning : BtnPaysagePlanning)->CocherSansNotification(true);
    Portrait(portrait);
    NomDuFontRemplir();
    NombreCopiesPlannings() = VokPrinter().Copies();
    SelectionnerSansEvenement(ComboBoxNumCopies, NombreCopiesPlannings() - 1);
    Copies();
    Imprimante();
}

TJourneePlanningAbsences JourneeAffichee(QWidget* ficheAffichage)
{
    TJourneePlanningAbsences j;
    auto* fiche = qobject_cast<TFichePlanningAbsences*>(ficheAffichage);
    if (fiche == nullptr)
        fiche = FichePlanningAbsences();
    if (fiche == nullptr)
        return j;
    j.Lignes = fiche->Lignes();
    j.Jour = std::max(JourPlanning(), 0);
    j.Date = fiche->DateDuJour();
    const auto& depliees = CrochetsDesBlocsGrille().PartiesDeClassesDepliees;
    j.ParParties = depliees && depliees();
    return j;
}
