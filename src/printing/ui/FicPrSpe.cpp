#include "printing/ui/FicPrSpe.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/translation/Dictionnaire.h"
#include "model/records/Classes.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/FicPParm.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/OptionsPlanningSpecial.h"
#include "printing/ui/VclPrStp.h"
#include "printing/ui/VclPrevi.h"
#include "settings/InfosBase.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_pr_spe {

QString Encadre(const char* cle)
{
    return QLatin1Char(' ') + TexteTraduit(cle) + QLatin1Char(' ');
}

QLabel* Etiquette(QWidget* parent, const char* cle, int x, int y, int w = 120)
{
    auto* l = new QLabel(cle ? TexteTraduit(cle) : QString(), parent);
    l->setGeometry(x, y, w, 16);
    return l;
}

TQxSkinGroupBox* Groupe(QWidget* parent, const char* cle, int x, int y, int w, int h)
{
    auto* g = new TQxSkinGroupBox(parent);
    g->SetCaption(Encadre(cle));
    g->setGeometry(x, y, w, h);
    return g;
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

TQxbsSkinComboBox* Liste(QWidget* parent, int x, int y, int w)
{
    auto* l = new TQxbsSkinComboBox(parent);
    l->setGeometry(x, y, w, 21);
    return l;
}

TQxbsSkinEdit* Masque(QWidget* parent, int x, int y)
{
    auto* e = new TQxbsSkinEdit(parent);
    // One digit, a comma, one digit: centimetres; blanks read as 0.
    e->setInputMask(QStringLiteral("9,9; "));
    e->setGeometry(x, y, 40, 21);
    return e;
}

int32_t Millimetres(const TQxbsSkinEdit* e)
{
    return TexteCmEnMm(BlancsEnZeros(e->text()));
}

QString Centimetres(int32_t mm)
{
    return QStringLiteral("%1,%2").arg(mm / 10 % 10).arg(mm % 10);
}

int32_t Nombre(const TQxbsSkinComboBox* l)
{
    return l->currentIndex() < 0 ? 0 : l->currentText().toInt();
}

void Selectionner(TQxbsSkinComboBox* l, int index)
{
    const QSignalBlocker garde(l);
    l->setCurrentIndex(std::clamp(index, -1, l->count() - 1));
}

void SelectionnerNombre(TQxbsSkinComboBox* l, int32_t valeur, int defaut)
{
    const int i = l->findText(QString::number(valeur));
    Selectionner(l, i < 0 ? defaut : i);
}

constexpr size_t K = 1;
// The printed resources' genre of the classes.
constexpr uint8_t GenreClasse = 2;

// The widest row title the dialog keeps, in millimetres.
constexpr int32_t LargeurTitreMax = 50;

} // namespace fic_pr_spe

TFicheImprimerSpeciaux::TFicheImprimerSpeciaux(bool moteurDisponible, QWidget* owner)
    : TQxSkinFormImpression(owner), FMoteurDisponible(moteurDisponible), FReglage(new TVokPrinterSetup)
{
    using namespace fic_pr_spe;
    if (XiNombreArticles(cadre::Handle(TableClasse)) == 1) {
        FRefus = TraduireCle("FicAffClasseLibreSelectionnezUnePeriode");
        return;
    }
    SetCaption(TexteTraduit("FicPrSpeImpressionClassesNayantParCours"));
    GenrePlanningSpecial() = 1;
    QWidget* zone = ZoneClient();

    GroupBoxChoix = Groupe(zone, "FicPlannGroupBoxChoix", 5, 5, 575, 40);
    RadioBtnSelection = Case<TQxSkinRadioButton>(GroupBoxChoix, nullptr, 10, 16, 170);
    RadioBtnExtraction = Case<TQxSkinRadioButton>(GroupBoxChoix, nullptr, 200, 16, 170);
    RadioBtnTotalite = Case<TQxSkinRadioButton>(GroupBoxChoix, nullptr, 390, 16, 170);

    PanelImprimante = new TQxSkinPanel(zone);
    PanelImprimante->setGeometry(5, 48, 575, 32);
    Etiquette(PanelImprimante, "FicPlannImprimante", 6, 8, 70);
    LabelImprimante1 = Etiquette(PanelImprimante, nullptr, 76, 8, 135);
    Etiquette(PanelImprimante, "FicPlannFormat", 213, 8, 50);
    LabelFormat1 = Etiquette(PanelImprimante, nullptr, 262, 8, 115);
    Etiquette(PanelImprimante, "FicPlannNbCopies", 380, 8, 50);
    ComboBoxNumCopies = Liste(PanelImprimante, 432, 5, 55);
    BtnConfigurer = new TQxbsSkinButton(PanelImprimante);
    BtnConfigurer->SetCaption(TexteTraduit("FicPlannBtnConfigurer"));
    BtnConfigurer->setGeometry(492, 4, 78, 24);

    PageControl = new TQxbsSkinPageControl(zone);
    std::array<TQxbsSkinTabSheet*, 3> onglets{};
    const char* const titres[3] = {"FicPlannOngletContenu", "FicPlannOngletMiseEnPage", "FicPlannOngletPolice"};
    for (size_t i = 0; i < onglets.size(); ++i) {
        onglets[i] = new TQxbsSkinTabSheet;
        PageControl->AjouterPage(onglets[i], TexteTraduit(titres[i]));
    }

    // Content.
    QWidget* contenu = onglets[0];
    auto* plage = Groupe(contenu, "FicPlannPlageImpression", 5, 3, 560, 68);
    Etiquette(plage, "WinConstDe", 8, 18, 25);
    DebutHeure = Liste(plage, 35, 16, 70);
    Etiquette(plage, "WinConstA", 115, 18, 20);
    FinHeure = Liste(plage, 137, 16, 70);
    for (size_t d = 0; d < JoursPlanning.size(); ++d)
        JoursPlanning[d] = Case<TQxSkinCheckBox>(plage, nullptr, 8 + int(d) * 78, 44, 76);
    auto* groupeContenu = Groupe(contenu, "FicplannContenu", 5, 74, 560, 70);
    ImprimerTotaux = Case<TQxSkinCheckBox>(groupeContenu, "FicPrSpeTotaux", 8, 16, 540);
    ImprimerToutOcc = Case<TQxSkinCheckBox>(groupeContenu, "FicPrSpeToutOcc", 8, 33, 540);
    ImprimerNomComplet = Case<TQxSkinCheckBox>(groupeContenu, "FicPrSpeNomComplet", 8, 50, 540);
    auto* entete = Groupe(contenu, "FicPparmEnteteEtPiedDePage", 5, 147, 560, 66);
    Etiquette(entete, "FicPlannTitreDePage", 8, 18, 100);
    TitreDePage = new TQxbsSkinEdit(entete);
    TitreDePage->setMaxLength(100);
    TitreDePage->setGeometry(110, 16, 440, 21);
    Etiquette(entete, "FicPlannPiedDePage", 8, 42, 100);
    PieddePage = new TQxbsSkinEdit(entete);
    PieddePage->setMaxLength(255);
    PieddePage->setGeometry(110, 40, 440, 21);

    // Layout.
    QWidget* mise = onglets[1];
    Visualisation1 = new TVisualisation(mise);
    Visualisation1->setGeometry(5, 5, 200, 250);
    Visualisation1->SetTypeDessin(TTypeDessin::Planning);
    Visualisation1->SetLibellePiedDePage(TexteTraduit("WinConstPiedDePage"));
    Visualisation1->SetHauteurPage(210);
    Visualisation1->SetLargeurPage(297);
    auto* marges = Groupe(mise, "FicPlannMargescm", 212, 3, 200, 70);
    Etiquette(marges, "FicPlannHaut", 8, 18, 40);
    MaskEditHaut = Masque(marges, 48, 16);
    Etiquette(marges, "FicPlannBas", 8, 44, 40);
    MaskEditBas = Masque(marges, 48, 42);
    Etiquette(marges, "FicPlannGauche", 100, 18, 50);
    MaskEditGauche = Masque(marges, 150, 16);
    Etiquette(marges, "FicPlannDroite", 100, 44, 50);
    MaskEditDroite = Masque(marges, 150, 42);
    auto* orientation = Groupe(mise, "FicplannOrientation", 212, 76, 350, 70);
    RadioButtonPaysage = Case<TQxSkinRadioButton>(orientation, "FicPlannPaysage", 8, 16, 100);
    RadioButtonPortrait = Case<TQxSkinRadioButton>(orientation, "FicPlannPortrait", 120, 16, 100);
    Etiquette(orientation, "FicplannLargeurDuTitreDesLignes", 8, 42, 200);
    EditTailleNoms = Masque(orientation, 210, 40);
    auto* disposition = Groupe(mise, "FicplannDisposition", 212, 149, 350, 46);
    Etiquette(disposition, "FicplannNbr_de_ressources_par_bloc", 8, 18, 200);
    BoxNbRessource = Liste(disposition, 210, 16, 55);
    for (int i = 1; i <= 60; ++i)
        BoxNbRessource->addItem(QString::number(i));
    for (int i : {70, 80, 90, 100})
        BoxNbRessource->addItem(QString::number(i));

    // Font.
    QWidget* police = onglets[2];
    NomDuFont = Liste(Groupe(police, "FicPlannCaracteres", 5, 3, 250, 46), 8, 17, 230);
    GroupBoxTaillePoliceRessource = Groupe(police, "FicPlannTailleRessource", 5, 52, 250, 46);
    Etiquette(GroupBoxTaillePoliceRessource, "FicPlannTaillePossible", 8, 18, 150);
    TailleDuNom = Liste(GroupBoxTaillePoliceRessource, 170, 16, 50);
    for (int i = 1; i <= 20; ++i)
        TailleDuNom->addItem(QString::number(i));

    auto* boutons = new TQxSkinPanel(zone);
    boutons->SetBevelOuter(TBevelCut::bvNone);
    BtnAnnuler = new TQxbsSkinButton(boutons);
    BtnAnnuler->SetCaption(TexteTraduit("FicPlannCancelBtn"));
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->SetModalResult(ResultatMessage::Annuler);
    BtnAnnuler->setGeometry(0, 4, 100, 25);
    BtnPrevoir = new TQxbsSkinButton(boutons);
    BtnPrevoir->SetCaption(TexteTraduit("FicPlannBtnPrevoir"));
    BtnPrevoir->SetModalResult(ResultatMessage::Oui);
    BtnPrevoir->setGeometry(110, 4, 100, 25);
    BtnImprimer = new TQxbsSkinButton(boutons);
    BtnImprimer->SetCaption(TexteTraduit("FicPlannImprimer"));
    BtnImprimer->SetModalResult(ResultatMessage::OK);
    BtnImprimer->SetDefault(true);
    BtnImprimer->setGeometry(220, 4, 100, 25);
    PageControl->setGeometry(5, 84, 575, 290);
    boutons->setGeometry(5, 380, 575, 34);
    SetClientWidth(585);
    SetClientHeight(418);
    PageControl->setCurrentIndex(std::clamp(EtatPlanning().OngletDialogue, 0, 2));

    // Scope: the stored one, checked with the planning dialog's fallbacks, then set back from the radio.
    TOptionsPlanningSpecial& o = OptionsPlanningSpecial();
    const std::array<TQxSkinRadioButton*, 3> portees{RadioBtnSelection, RadioBtnExtraction, RadioBtnTotalite};
    const char* const clesPortees[3] = {"FicPrSpeBtnSelection", "FicPrSpeBtnExtraction", "FicPrSpeBtnTotalite"};
    PorteeImpressionPlannings() = std::min<uint8_t>(o.DonneesAImprimer[K], 2);
    for (size_t s = 0; s < 3; ++s) {
        // The classes the scope covers: the free-classes display is not among those the planning counts know.
        const uint32_t n = CompterRessources(uint8_t(s), GenreClasse);
        portees[s]->SetCaption(TexteTraduit(clesPortees[s]) + QStringLiteral(" (%1)").arg(n));
        portees[s]->setEnabled(n != 0);
    }
    uint8_t portee = PorteeImpressionPlannings();
    if (!portees[portee]->isEnabled())
        portee = portees[0]->isEnabled() ? 0 : portees[1]->isEnabled() ? 1 : 2;
    portees[portee]->CocherSansNotification(true);
    PorteeImpressionPlannings() = portee;
    o.DonneesAImprimer[K] = portee;

    // Day captions from the first day of the school week.
    const char* const jours[7] = {"FicPlannDimanche", "FicplannLundi",    "FicplannMardi", "FicplannMercredi",
                                  "FicplannJeudi",    "FicplannVendredi", "FicplannSamedi"};
    const int32_t premier = std::clamp(InfosBase().PremierJour, 1, 7);
    for (size_t d = 0; d < JoursPlanning.size(); ++d)
        JoursPlanning[d]->SetCaption(TexteTraduit(jours[(size_t(premier) - 1 + d) % 7]));

    // Handlers.
    const auto surClic = [](TQxCustomCBRB* c, auto f) { c->OnClick = [f](QObject*) { f(); }; };
    for (size_t d = 0; d < JoursPlanning.size(); ++d)
        surClic(JoursPlanning[d], [this, d] {
            MettreAJourBoutonsSpeciaux();
            OptionsPlanningSpecial().Jours[d][K] = JoursPlanning[d]->Checked();
            DisposerJoursSpeciaux(NombreJoursCoches());
        });
    surClic(ImprimerTotaux, [this] { OptionsPlanningSpecial().ImprimerTotaux[K] = ImprimerTotaux->Checked(); });
    surClic(ImprimerNomComplet,
            [this] { OptionsPlanningSpecial().ImprimerNomComplet[K] = ImprimerNomComplet->Checked(); });
    surClic(ImprimerToutOcc, [this] { OptionsPlanningSpecial().ImprimerToutOcc[K] = ImprimerToutOcc->Checked(); });
    for (size_t s = 0; s < 3; ++s)
        surClic(portees[s], [s, portees] {
            if (!portees[s]->Checked())
                return;
            PorteeImpressionPlannings() = uint8_t(s);
            OptionsPlanningSpecial().DonneesAImprimer[K] = uint8_t(s);
        });
    surClic(RadioButtonPaysage, [this] {
        if (RadioButtonPaysage->Checked())
            Paysage();
    });
    surClic(RadioButtonPortrait, [this] {
        if (RadioButtonPortrait->Checked())
            Portrait();
    });
    connect(TitreDePage, &QLineEdit::textChanged, this,
            [](const QString& t) { OptionsPlanningSpecial().TitreDePage[K] = t.left(255).toStdString(); });
    connect(PieddePage, &QLineEdit::textChanged, this,
            [](const QString& t) { OptionsPlanningSpecial().PiedDePage[K] = t.left(255).toStdString(); });
    connect(NomDuFont, &QComboBox::currentTextChanged, this,
            [](const QString& t) { OptionsPlanningSpecial().NomPolice[K] = t.left(255).toStdString(); });
    connect(TailleDuNom, &QComboBox::currentIndexChanged, this,
            [this] { OptionsPlanningSpecial().TailleDuNom[K] = Nombre(TailleDuNom); });
    connect(BoxNbRessource, &QComboBox::currentIndexChanged, this, [this] {
        OptionsPlanningSpecial().RessourcesParGrille[K] = Nombre(BoxNbRessource);
        Visualisation1->SetNombreRessources(Nombre(BoxNbRessource));
    });
    connect(DebutHeure, &QComboBox::currentIndexChanged, this, [this] {
        if (FinHeure->currentIndex() < DebutHeure->currentIndex()) {
            Selectionner(FinHeure, DebutHeure->currentIndex());
            OptionsPlanningSpecial().DerniereHeure[K] = DebutHeure->currentIndex();
        }
        OptionsPlanningSpecial().PremiereHeure[K] = DebutHeure->currentIndex();
    });
    connect(FinHeure, &QComboBox::currentIndexChanged, this, [this] {
        if (FinHeure->currentIndex() < DebutHeure->currentIndex()) {
            Selectionner(DebutHeure, FinHeure->currentIndex());
            OptionsPlanningSpecial().PremiereHeure[K] = FinHeure->currentIndex();
        }
        OptionsPlanningSpecial().DerniereHeure[K] = FinHeure->currentIndex();
    });
    connect(EditTailleNoms, &QLineEdit::editingFinished, this, [this] { EditTailleNoms1Change(); });
    for (int cote = 0; cote < 4; ++cote)
        connect(EditMarge(cote), &QLineEdit::editingFinished, this, [this, cote] { Marge(cote); });
    connect(ComboBoxNumCopies, &QComboBox::currentIndexChanged, this, [this] { Copies(); });
    BtnPrevoir->OnClick = [this](QObject*) { BtnPrevoir1Click(); };
    BtnImprimer->OnClick = [this](QObject*) { BtnImprimerPlanning1Click(); };
    BtnConfigurer->OnClick = [this](QObject*) { BtnConfigurer1Click(); };

    AffecterLesValeurs();
    MettreAJourBoutonsSpeciaux();
}

TFicheImprimerSpeciaux::~TFicheImprimerSpeciaux()
{
    delete FReglage;
}

TQxbsSkinEdit* TFicheImprimerSpeciaux::EditMarge(int cote) const
{
    return cote == 0 ? MaskEditHaut : cote == 1 ? MaskEditBas : cote == 2 ? MaskEditGauche : MaskEditDroite;
}

void TFicheImprimerSpeciaux::showEvent(QShowEvent* e)
{
    if (FRefus.empty()) {
        Imprimante();
        GroupBoxTaillePoliceRessource->hide();
        if (VokPrinter().Orientation() == 1)
            RadioButtonPaysage->SetChecked(true), Paysage();
        else
            RadioButtonPortrait->SetChecked(true), Portrait();
        AffecterLesValeurs();
        NomDuFontRemplir();
        if (!FActive) {
            FActive = true;
            const QSignalBlocker garde(ComboBoxNumCopies);
            ComboBoxNumCopies->clear();
            for (int i = 1; i <= 100; ++i)
                ComboBoxNumCopies->addItem(QString::number(i));
        }
        fic_pr_spe::Selectionner(ComboBoxNumCopies, NombreCopiesPlannings() - 1);
        Copies();
        MettreAJourBoutonsSpeciaux();
    }
    TQxSkinFormImpression::showEvent(e);
}

void TFicheImprimerSpeciaux::Imprimante()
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

void TFicheImprimerSpeciaux::Copies()
{
    const int n = fic_pr_spe::Nombre(ComboBoxNumCopies);
    if (n <= 0)
        return;
    NombreCopiesPlannings() = n;
    VokPrinter().SetCopies(n);
}

void TFicheImprimerSpeciaux::AffecterLesValeurs()
{
    using namespace fic_pr_spe;
    TOptionsPlanningSpecial& o = OptionsPlanningSpecial();
    const TOptionsPlanningSpecial copie = o;
    if (copie.Portrait[K]) {
        RadioButtonPortrait->CocherSansNotification(true);
        VokPrinter().SetOrientation(0);
    } else {
        RadioButtonPaysage->CocherSansNotification(true);
        VokPrinter().SetOrientation(1);
    }
    const std::array<int32_t, 4> marges{copie.MargeHaut[K], copie.MargeBas[K], copie.MargeGauche[K],
                                        copie.MargeDroite[K]};
    for (int cote = 0; cote < 4; ++cote) {
        const QSignalBlocker garde(EditMarge(cote));
        EditMarge(cote)->setText(Centimetres(marges[size_t(cote)]));
    }
    {
        const QSignalBlocker garde(EditTailleNoms);
        EditTailleNoms->setText(Centimetres(copie.LargeurTitreLignes[K]));
    }
    {
        const QSignalBlocker g1(TitreDePage), g2(PieddePage);
        TitreDePage->setText(QString::fromStdString(copie.TitreDePage[K]));
        PieddePage->setText(QString::fromStdString(copie.PiedDePage[K]));
    }
    SelectionnerNombre(TailleDuNom, copie.TailleDuNom[K], 9);
    {
        const QSignalBlocker g1(DebutHeure), g2(FinHeure);
        DebutHeure->clear();
        FinHeure->clear();
        RemplirHoraires(*DebutHeure, true);
        RemplirHoraires(*FinHeure, false);
    }
    Selectionner(DebutHeure, copie.PremiereHeure[K]);
    Selectionner(FinHeure, copie.DerniereHeure[K]);
    SelectionnerNombre(BoxNbRessource, copie.RessourcesParGrille[K], 12);
    ImprimerTotaux->CocherSansNotification(copie.ImprimerTotaux[K]);
    ImprimerNomComplet->CocherSansNotification(copie.ImprimerNomComplet[K]);
    ImprimerToutOcc->CocherSansNotification(copie.ImprimerToutOcc[K]);
    const auto& ouverts = InfosBase().JoursOuvres;
    for (size_t d = 0; d < JoursPlanning.size(); ++d) {
        const bool ouvert = d < ouverts.size() && ouverts[d];
        JoursPlanning[d]->setEnabled(ouvert);
        JoursPlanning[d]->CocherSansNotification(ouvert && copie.Jours[d][K]);
        o.Jours[d][K] = ouvert && copie.Jours[d][K];
    }
    EtatPlanning().JoursEnUneGrille = copie.UneSeuleGrille[K];

    TVisualisation& v = *Visualisation1;
    v.SetOrientation(TOrientation::Ordonnee);
    v.SetFormat(VokPrinter().Orientation() == 1 ? TFormat::Paysage : TFormat::Portrait);
    v.SetMargeHaut(Millimetres(MaskEditHaut));
    v.SetMargeBas(Millimetres(MaskEditBas));
    v.SetMargeGauche(Millimetres(MaskEditGauche));
    v.SetMargeDroite(Millimetres(MaskEditDroite));
    DisposerJoursSpeciaux(NombreJoursCoches());
    v.SetNombreRessources(Nombre(BoxNbRessource));
}

void TFicheImprimerSpeciaux::NomDuFontRemplir()
{
    const QSignalBlocker garde(NomDuFont);
    NomDuFont->clear();
    QStringList noms;
    for (const std::string& n : VokPrinter().Fonts())
        noms << QString::fromStdString(n);
    noms.sort(Qt::CaseInsensitive);
    NomDuFont->addItems(noms);
    TOptionsPlanningSpecial& o = OptionsPlanningSpecial();
    const QString voulu = QString::fromStdString(o.NomPolice[fic_pr_spe::K].empty() ? "Arial"
                                                                                     : o.NomPolice[fic_pr_spe::K]);
    const int i = NomDuFont->findText(voulu);
    NomDuFont->setCurrentIndex(i < 0 ? (NomDuFont->count() > 0 ? 0 : -1) : i);
    o.NomPolice[fic_pr_spe::K] = NomDuFont->currentText().left(255).toStdString();
}

int32_t TFicheImprimerSpeciaux::NombreJoursCoches() const
{
    return int32_t(std::count_if(JoursPlanning.begin(), JoursPlanning.end(), [](auto* c) { return c->Checked(); }));
}

void TFicheImprimerSpeciaux::DisposerJoursSpeciaux(int32_t n)
{
    // The preview keeps at least one grid.
    n = std::max(n, 1);
    if (Visualisation1->Format() == TFormat::Paysage) {
        Visualisation1->SetNombreX(n);
        Visualisation1->SetNombreY(1);
    } else {
        Visualisation1->SetNombreX(1);
        Visualisation1->SetNombreY(n);
    }
}

void TFicheImprimerSpeciaux::MettreAJourBoutonsSpeciaux()
{
    const bool actif = FMoteurDisponible && NombreJoursCoches() > 0;
    BtnImprimer->setEnabled(actif);
    BtnPrevoir->setEnabled(actif);
}

void TFicheImprimerSpeciaux::ChangerFormat(bool paysage)
{
    TVisualisation& v = *Visualisation1;
    const TFormat voulu = paysage ? TFormat::Paysage : TFormat::Portrait;
    if (v.Format() != voulu) {
        v.SetFormat(voulu);
        // The page turns: left and top exchange, right and bottom too.
        const std::array<int32_t, 4> nouvelles{v.MargeGauche(), v.MargeDroite(), v.MargeHaut(), v.MargeBas()};
        for (int cote = 0; cote < 4; ++cote) {
            const QSignalBlocker garde(EditMarge(cote));
            EditMarge(cote)->setText(fic_pr_spe::Centimetres(nouvelles[size_t(cote)]));
        }
        // The larger margin of each pair last, so that the smaller is not cut against the old value.
        for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}}) {
            if (nouvelles[size_t(a)] < nouvelles[size_t(b)])
                Marge(a), Marge(b);
            else
                Marge(b), Marge(a);
        }
    }
    DisposerJoursSpeciaux(NombreJoursCoches());
}

void TFicheImprimerSpeciaux::Paysage()
{
    VokPrinter().SetOrientation(1);
    OptionsPlanningSpecial().Portrait[fic_pr_spe::K] = false;
    ChangerFormat(true);
}

void TFicheImprimerSpeciaux::Portrait()
{
    VokPrinter().SetOrientation(0);
    OptionsPlanningSpecial().Portrait[fic_pr_spe::K] = true;
    ChangerFormat(false);
}

void TFicheImprimerSpeciaux::Marge(int cote)
{
    using namespace fic_pr_spe;
    TVisualisation& v = *Visualisation1;
    TVokPrinter& imprimante = VokPrinter();
    const bool paysage = imprimante.Orientation() == 1;
    const int32_t limite = (paysage ? v.LargeurPage() : v.HauteurPage()) * 2 / 3;
    const int32_t opposee = cote == 0 ? v.MargeBas() : cote == 1 ? v.MargeHaut() : cote == 2 ? v.MargeDroite()
                                                                                              : v.MargeGauche();
    TQxbsSkinEdit* edit = EditMarge(cote);
    int32_t m = Millimetres(edit);
    const int32_t apercu = m + opposee > limite ? std::max(0, limite - opposee) : m;
    switch (cote) {
    case 0: v.SetMargeHaut(apercu); break;
    case 1: v.SetMargeBas(apercu); break;
    case 2: v.SetMargeGauche(apercu); break;
    default: v.SetMargeDroite(apercu); break;
    }
    // The two margins of a direction must leave the page some room: both in millimetres, the page as printed.
    int32_t largeur = 0, longueur = 0;
    std::string papier;
    imprimante.GetPaperInfo(largeur, longueur, papier);
    const bool vertical = cote < 2;
    const int32_t etendue = vertical == paysage ? largeur : longueur;
    const int32_t autre = Millimetres(EditMarge(cote ^ 1));
    if (etendue > 0 && m + autre >= etendue) {
        m = 0;
        const QSignalBlocker garde(edit);
        edit->setText(Centimetres(0));
        AfficherMessage(true, TraduireCle("FicPrSpeMargeRamenee"), std::string(), true, 0, BoutonsMessage::OK, 3);
    }
    TOptionsPlanningSpecial& o = OptionsPlanningSpecial();
    switch (cote) {
    case 0: o.MargeHaut[K] = m; break;
    case 1: o.MargeBas[K] = m; break;
    case 2: o.MargeGauche[K] = m; break;
    default: o.MargeDroite[K] = m; break;
    }
}

void TFicheImprimerSpeciaux::EditTailleNoms1Change()
{
    using namespace fic_pr_spe;
    int32_t mm = Millimetres(EditTailleNoms);
    if (mm > LargeurTitreMax) {
        mm = LargeurTitreMax;
        const QSignalBlocker garde(EditTailleNoms);
        EditTailleNoms->setText(Centimetres(mm));
    }
    OptionsPlanningSpecial().LargeurTitreLignes[K] = mm;
}

void TFicheImprimerSpeciaux::BtnPrevoir1Click()
{
    EtatPlanning().OngletDialogue = PageControl->currentIndex();
    TVokCanvasDestination& d = VokCanvasDestination();
    d.SetSurImprimante(false);
    d.SetAvecZoom(true);
    d.SetPleinePage(false);
    d.SetImage(nullptr);
    d.SetDefilement(nullptr);
    EtatPlanning().ApercuPageParPage = true;
}

void TFicheImprimerSpeciaux::BtnImprimerPlanning1Click()
{
    EtatPlanning().OngletDialogue = 0;
    TVokCanvasDestination& d = VokCanvasDestination();
    d.SetSurImprimante(true);
    d.SetAvecZoom(false);
    d.SetImage(nullptr);
    d.SetDefilement(nullptr);
    EtatPlanning().ApercuPageParPage = true;
}

void TFicheImprimerSpeciaux::BtnConfigurer1Click()
{
    FReglage->Execute();
    if (VokPrinter().Orientation() == 1)
        RadioButtonPaysage->SetChecked(true), Paysage();
    else
        RadioButtonPortrait->SetChecked(true), Portrait();
    NomDuFontRemplir();
    NombreCopiesPlannings() = VokPrinter().Copies();
    fic_pr_spe::Selectionner(ComboBoxNumCopies, NombreCopiesPlannings() - 1);
    Copies();
    Imprimante();
    show();
}
