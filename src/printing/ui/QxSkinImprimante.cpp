/*
 * Builds the print settings panel and keeps three things in step: the controls, the panel's own
 * fields and the report held in FEtat. Clicks, edits and setters update the field and, when a
 * report is set, write the same value to it; form callbacks then run behind the busy flag
 * FDisponible for the buttons, the orientation and black and white. Margins live as texts in
 * FMargesStockees, one per side and orientation, which ChoisirOrientation and QuitterMarge raise
 * to the printer's minimums. The constructor creates and wires the controls, Loaded fills the
 * lists, applies the defaults and opens the panel to events, and Disposer places everything by
 * what is hidden. EnregistrerOptions and ChargerOptions write and read the choices as a tree of
 * properties.
 */
#include "printing/ui/QxSkinImprimante.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinTransfert.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/ImagesRessources.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/ControlesDialoguesPlannings.h"
#include "printing/ui/PanneauImprimante.h"
#include "printing/ui/QxSkinListeParametrable.h"
#include "printing/ui/VclPrStp.h"
#include "settings/InfosBase.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace qx_skin_imprimante {

// Top, bottom, left, right.
const char* const NomsCotes[4] = {"Haut", "Bas", "Gauche", "Droite"};
// Default margins in tenths of a millimetre, in the order of NomsCotes: "100" is 10 mm, shown as
// "1,00" cm. Portrait keeps 20 mm at the bottom, landscape keeps it on the right.
const char* const TextesMargesPortrait[4] = {"100", "200", "100", "100"};
const char* const TextesMargesPaysage[4] = {"100", "100", "100", "200"};

// Tenths of millimetres from a margin text: the comma dropped, blanks as "0"; 0 when no number.
int32_t DixiemesDeTexte(const std::string& texte)
{
    // Held in 64 bits so that valeur * 10 plus a digit cannot overflow before it is capped at
    // INT32_MAX.
    int64_t valeur = 0;
    bool chiffre = false;
    for (char c : texte) {
        // Dropping the separator turns centimetres with two decimals into tenths of a millimetre:
        // "1,50" is read as 150, that is 15 mm.
        if (c == ',' || c == '.')
            continue;
        // A blank holds the place of a digit, so "1,5 " gives 150 and not 15.
        if (c == ' ')
            c = '0';
        // Any other character rejects the whole text, even when digits were read before it.
        if (c < '0' || c > '9')
            return 0;
        chiffre = true;
        valeur = std::min<int64_t>(valeur * 10 + (c - '0'), INT32_MAX);
    }
    return chiffre ? static_cast<int32_t>(valeur) : 0;
}

// Gives the stored form of a margin, without a separator: 5.2 mm becomes "52".
std::string TexteDixiemes(double millimetres)
{
    // The tiny addition makes up for binary rounding: a product of 28.999999999999996 must give
    // 29, while trunc alone would give 28.
    return std::to_string(static_cast<int32_t>(std::trunc(millimetres * 10 + 1e-9)));
}

QString T(const char* cle)
{
    return QString::fromStdString(TraduireCle(cle));
}

} // namespace qx_skin_imprimante

using namespace qx_skin_imprimante;

// The order counts here: the controls come first, then the handlers that capture them, then the
// margin texts and the first layout. The optional groups start hidden and are shown by the setters
// ending in Affichage.
TQxSkinImprimante::TQxSkinImprimante(QWidget* parent) : TQxSkinPanel(parent)
{
    SetBevelOuter(TBevelCut::bvNone);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(8);
    setFont(arial);
    // The panel is not visible yet, so Qt holds the resize event back until it is shown;
    // resizeEvent therefore does not reach Disposer before the children exist.
    resize(540, 520);

    BandeauTitre = new TQxSkinPanel(this);
    BandeauTitre->SetColor(CouleurHexa(0x008080));
    BandeauTitre->SetBevelOuter(TBevelCut::bvNone);
    BandeauTitre->hide();

    // The members assigned below are shortcuts to controls that belong to this child panel. They
    // stay valid only as long as it lives.
    PanneauImprimante = new TPanneauImprimante(this, TPanneauImprimante::TGenre::Listes);
    LibelleImprimante = PanneauImprimante->LibelleImprimante;
    NomImprimante = PanneauImprimante->LabelImprimante;
    LibelleFormat = PanneauImprimante->LibelleFormat;
    NomFormat = PanneauImprimante->LabelFormat;
    LibelleCopies = PanneauImprimante->LibelleCopies;
    ListeCopies = PanneauImprimante->ComboBoxNumCopies;
    CaseNoirEtBlanc = PanneauImprimante->CaseNoirEtBlanc;
    BoutonConfiguration = PanneauImprimante->BtnConfigurer;

    GroupeRessources = new TQxSkinGroupBox(this);
    GroupeRessources->SetCaption(QStringLiteral(" Données à imprimer "));
    RadioSelection = new TQxSkinRadioButton(GroupeRessources);
    RadioSelection->SetCaption(QStringLiteral("Sélection"));
    RadioExtraction = new TQxSkinRadioButton(GroupeRessources);
    RadioExtraction->SetCaption(QStringLiteral("Extraction"));
    RadioTout = new TQxSkinRadioButton(GroupeRessources);
    RadioTout->SetCaption(QStringLiteral("Tout"));
    // The common width matters to Disposer, which uses it to centre and right-align the choices on
    // a single line.
    for (TQxSkinRadioButton* r : {RadioSelection, RadioExtraction, RadioTout})
        r->resize(120, 17);
    RadioSelection->move(10, 0);
    LibelleDetail = LibelleAjuste(GroupeRessources, QStringLiteral("Détail :"), 10, 20, 40);
    TexteDetail = LibelleAjuste(GroupeRessources, QString(), 50, 20, 345);
    LibelleDetail->hide();
    TexteDetail->hide();
    GroupeRessources->hide();

    PageControl = new TQxbsSkinPageControl(this);
    const char* const titres[4] = {"Mise en page", "Contenu", "Options", "Autres Options"};
    for (size_t i = 0; i < Onglets.size(); ++i) {
        Onglets[i] = new TQxbsSkinTabSheet;
        PageControl->AjouterPage(Onglets[i], QString::fromUtf8(titres[i]));
    }
    // Only the first tab is shown at the start; the setters for the content and the two option
    // tabs show the others by the same indexes 1, 2 and 3.
    for (int i = 1; i < 4; ++i)
        PageControl->setTabVisible(i, false);

    // "Mise en page": the row of the font, orientation and margins, then the header and footer.
    QWidget* mise = Onglets[0];
    LigneMiseEnPage = new TQxSkinPanel(mise);
    LigneMiseEnPage->SetBevelOuter(TBevelCut::bvNone);
    GroupePolice = new TQxSkinGroupBox(LigneMiseEnPage);
    GroupePolice->SetCaption(QStringLiteral(" Police "));
    GroupePolice->setGeometry(0, 0, 180, 65);
    ListePolices = new TQxbsSkinComboBox(GroupePolice);
    ListePolices->setGeometry(10, 14, 160, 21);
    LibelleTaille = LibelleAjuste(GroupePolice, QStringLiteral("Taille standard"), 10, 41);
    ListeTailles = new TQxbsSkinComboBox(GroupePolice);
    ListeTailles->setGeometry(125, 39, 45, 21);
    GroupePolice->hide();

    GroupeOrientation = new TQxSkinGroupBox(LigneMiseEnPage);
    GroupeOrientation->SetCaption(QStringLiteral(" Orientation "));
    GroupeOrientation->resize(120, 65);
    RadioPortrait = new TQxSkinRadioButton(GroupeOrientation);
    RadioPortrait->SetCaption(QStringLiteral("Portrait"));
    RadioPortrait->setGeometry(10, 16, 70, 17);
    RadioPaysage = new TQxSkinRadioButton(GroupeOrientation);
    RadioPaysage->SetCaption(QStringLiteral("Paysage"));
    RadioPaysage->setGeometry(10, 36, 70, 17);
    ImagePortrait = new QLabel(GroupeOrientation);
    ImagePaysage = new QLabel(GroupeOrientation);
    QImage image;
    if (LireImageRessource(TClasseGraphique::Bitmap, "ImpPortrait", image))
        ImagePortrait->setPixmap(QPixmap::fromImage(image));
    if (LireImageRessource(TClasseGraphique::Bitmap, "ImpPaysage", image))
        ImagePaysage->setPixmap(QPixmap::fromImage(image));
    ImagePortrait->setGeometry(80, 14, 32, 32);
    ImagePaysage->setGeometry(80, 30, 32, 32);
    GroupeOrientation->hide();

    GroupeMarges = new TQxSkinGroupBox(LigneMiseEnPage);
    GroupeMarges->SetCaption(QStringLiteral(" Marges (cm) "));
    GroupeMarges->resize(190, 65);
    const char* const libelles[4] = {"Haut :", "Bas :", "Gauche :", "Droite :"};
    const QPoint places[4] = {{10, 18}, {10, 38}, {95, 18}, {95, 38}};
    const QPoint edits[4] = {{45, 14}, {45, 34}, {147, 14}, {147, 34}};
    // Index c follows the order top, bottom, left, right, shared by the minimums, the stored
    // texts, the report's margins and the exit events. The lambda takes c by value because the
    // loop variable is gone when the edit is left.
    for (int32_t c = 0; c < 4; ++c) {
        LibellesMarges[static_cast<size_t>(c)] =
            LibelleAjuste(GroupeMarges, QString::fromUtf8(libelles[c]), places[c].x(), places[c].y());
        auto* edit = new TQxbsSkinEdit(GroupeMarges);
        edit->setGeometry(edits[c].x(), edits[c].y(), 33, 19);
        // One digit, a comma and two digits, with a blank for each digit not typed. In centimetres
        // this allows at most 9,99.
        edit->setInputMask(QStringLiteral("9,99; "));
        connect(edit, &QLineEdit::editingFinished, this, [this, c] { QuitterMarge(c); });
        EditMarges[static_cast<size_t>(c)] = edit;
    }
    GroupeMarges->hide();

    GroupeEntetePied = new TQxSkinGroupBox(mise);
    GroupeEntetePied->SetCaption(QStringLiteral(" Entête et pied de page "));
    LibelleEntete = LibelleAjuste(GroupeEntetePied, QStringLiteral("Entête :"), 8, 16);
    LibelleTitrePage = LibelleAjuste(GroupeEntetePied, QStringLiteral("Titre de page :"), 8, 38);
    LibellePiedPage = LibelleAjuste(GroupeEntetePied, QStringLiteral("Pied de page :"), 8, 60);
    CaseDate = new TQxSkinCheckBox(GroupeEntetePied);
    CaseDate->SetCaption(QStringLiteral("Date et heure"));
    CaseDate->setGeometry(80, 14, 100, 17);
    CaseNumeroPage = new TQxSkinCheckBox(GroupeEntetePied);
    CaseNumeroPage->SetCaption(QStringLiteral("Numéro de page"));
    CaseNumeroPage->setGeometry(180, 14, 100, 17);
    CaseEtablissement = new TQxSkinCheckBox(GroupeEntetePied);
    CaseEtablissement->SetCaption(QStringLiteral("Nom de l'établissement"));
    CaseEtablissement->setGeometry(290, 14, 155, 17);
    CaseEntete = new TQxSkinCheckBox(GroupeEntetePied);
    CaseEntete->setGeometry(80, 36, 15, 17);
    CasePied = new TQxSkinCheckBox(GroupeEntetePied);
    CasePied->setGeometry(80, 58, 15, 17);
    EditTitrePage = new TQxbsSkinEdit(GroupeEntetePied);
    EditTitrePage->setGeometry(97, 37, 400, 19);
    EditTitrePage->setMaxLength(250);
    // Stays disabled until CaseEntete is checked; EditPied follows CasePied in the same way.
    EditTitrePage->setEnabled(false);
    EditPied = new TQxbsSkinEdit(GroupeEntetePied);
    EditPied->setGeometry(97, 59, 400, 19);
    EditPied->setMaxLength(250);
    EditPied->setEnabled(false);

    GroupeContenu = new TQxSkinGroupBox(Onglets[1]);
    GroupeContenu->SetCaption(QStringLiteral(" Personnalisation des colonnes "));
    VokSelection = new TQxSkinTransfert(GroupeContenu);
    PanneauOptions = new TQxSkinPanel(Onglets[2]);
    PanneauOptions->SetBevelOuter(TBevelCut::bvNone);
    PanneauAutresOptions = new TQxSkinPanel(Onglets[3]);
    PanneauAutresOptions->SetBevelOuter(TBevelCut::bvNone);

    BandeBoutons = new TQxSkinPanel(this);
    BandeBoutons->SetBevelOuter(TBevelCut::bvNone);
    const auto bouton = [this](const char* texte) {
        auto* b = new TQxbsSkinButton(BandeBoutons);
        b->SetCaption(QString::fromUtf8(texte));
        b->resize(130, 25);
        return b;
    };
    BoutonApercu = bouton("Aperçu");
    BoutonImprimer = bouton("Imprimer");
    BoutonFermer = bouton("Fermer");
    BoutonMail = bouton("Imprimer avec e-mail");
    BoutonMail->hide();

    // ---- handlers ----
    CaseNoirEtBlanc->OnClick = [this](QObject* s) {
        // The box says black and white while the report says colour, so the value is inverted on
        // its way to Couleur.
        FNoirEtBlanc = CaseNoirEtBlanc->Checked();
        if (FEtat != nullptr)
            FEtat->Couleur = !FNoirEtBlanc;
        // The report is updated in any case, but the form is told only when the panel is ready and
        // no other callback is running.
        if (FDisponible && NoirEtBlancOnClickButton)
            SousGardeOccupe([&] { NoirEtBlancOnClickButton(s); });
    };
    RadioPortrait->OnClick = [this](QObject* s) {
        // Acts only when the button ends up checked, so the one that loses the check does not
        // apply its orientation.
        if (RadioPortrait->Checked())
            ChoisirOrientation(true, s);
    };
    RadioPaysage->OnClick = [this](QObject* s) {
        if (RadioPaysage->Checked())
            ChoisirOrientation(false, s);
    };
    connect(ListePolices, &QComboBox::currentIndexChanged, this, [this] { AppliquerPolice(); });
    connect(ListeTailles, &QComboBox::currentIndexChanged, this, [this] { AppliquerTaille(); });
    // Row 0 stands for one copy, so row 4 gives 5. An index of -1, sent when the list is emptied,
    // leaves the report as it is.
    connect(ListeCopies, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (FEtat != nullptr && index >= 0)
            FEtat->NombreCopies = index + 1;
    });
    CaseDate->OnClick = [this](QObject*) {
        FDate = CaseDate->Checked();
        if (FEtat != nullptr)
            FEtat->ImprimeDate = FDate;
    };
    CaseNumeroPage->OnClick = [this](QObject*) {
        FNumeroPage = CaseNumeroPage->Checked();
        if (FEtat != nullptr)
            FEtat->ImprimeNumeroPage = FNumeroPage;
    };
    CaseEtablissement->OnClick = [this](QObject*) {
        FEtablissement = CaseEtablissement->Checked();
        if (FEtat != nullptr)
            FEtat->ImprimeEtablissement = FEtablissement;
    };
    CaseEntete->OnClick = [this](QObject*) {
        FEntete = CaseEntete->Checked();
        EditTitrePage->setEnabled(FEntete);
        if (FEtat != nullptr)
            FEtat->ImprimeEnteteDePage = FEntete;
    };
    CasePied->OnClick = [this](QObject*) {
        FPied = CasePied->Checked();
        EditPied->setEnabled(FPied);
        if (FEtat != nullptr)
            FEtat->ImprimePiedDePage = FPied;
    };
    // textChanged is also raised by setText, so a title set from code passes through here as well
    // as one typed by the user.
    connect(EditTitrePage, &QLineEdit::textChanged, this, [this](const QString& t) {
        FTitrePage = t.toStdString();
        if (FEtat != nullptr)
            FEtat->TitrePage = FTitrePage;
    });
    connect(EditPied, &QLineEdit::textChanged, this, [this](const QString& t) {
        FPiedPage = t.toStdString();
        if (FEtat != nullptr)
            FEtat->PiedPage = FPiedPage;
    });
    // The numbers 0, 1 and 2 are the positions in FRessources and in the event table of
    // ChoixRessourceClique; the three lists must keep the same order.
    RadioSelection->OnClick = [this](QObject* s) { ChoixRessourceClique(0, s); };
    RadioExtraction->OnClick = [this](QObject* s) { ChoixRessourceClique(1, s); };
    RadioTout->OnClick = [this](QObject* s) { ChoixRessourceClique(2, s); };
    // The form receives 1 for the preview, 2 for printing and 3 for closing. CliquerBouton also
    // treats 3 as the end of the dialog.
    BoutonApercu->OnClick = [this](QObject*) { CliquerBouton(BoutonApercu, 1); };
    BoutonImprimer->OnClick = [this](QObject*) { CliquerBouton(BoutonImprimer, 2); };
    BoutonFermer->OnClick = [this](QObject*) { CliquerBouton(BoutonFermer, 3); };
    BoutonMail->OnClick = [this](QObject*) { CliquerMail(); };
    BoutonConfiguration->OnClick = [this](QObject*) { CliquerConfiguration(); };

    // The column chooser: the form's handlers, else the layout panel's column manager.
    const auto gestionnaire = [this]() -> IGestionnaireColonnes* {
        // Looked up at each event rather than captured once, so a ListeParametrable set after
        // construction is found. Null means there is no manager to call.
        return ListeParametrable != nullptr ? ListeParametrable->GestionnaireColonnes : nullptr;
    };
    VokSelection->OnListeChange = [this, gestionnaire](QObject* s) {
        if (OnVokSelectionListeChange)
            OnVokSelectionListeChange(s);
        else if (IGestionnaireColonnes* g = gestionnaire())
            g->ListeChange();
    };
    VokSelection->SurRequetePassage = [this, gestionnaire](QObject* s, uint32_t element) {
        // A handler set by the form decides alone; the column manager is not asked as well.
        if (OnVokSelectionSurRequetePassage)
            return OnVokSelectionSurRequetePassage(s, element);
        IGestionnaireColonnes* g = gestionnaire();
        // With neither a handler nor a manager, every element may pass.
        return g == nullptr || g->SurRequetePassage(element);
    };
    VokSelection->SurAutoriserBoutonBas = [this](QObject* s) {
        // Without a handler the button is allowed. The manager has no say in this, unlike in the
        // passage of an element.
        return !OnVokSelectionSurAutoriserBoutonBas || OnVokSelectionSurAutoriserBoutonBas(s);
    };
    VokSelection->SurAutoriserBoutonHaut = [this](QObject* s) {
        return !OnVokSelectionSurAutoriserBoutonHaut || OnVokSelectionSurAutoriserBoutonHaut(s);
    };
    VokSelection->OnClicDown = [this, gestionnaire](QObject* s, uint32_t inf, uint32_t sup) {
        if (OnVokSelectionClickBoutonBas)
            OnVokSelectionClickBoutonBas(s, VokSelection, inf, sup);
        else if (IGestionnaireColonnes* g = gestionnaire())
            g->ClickBoutonBas(inf, sup);
    };
    VokSelection->OnClicUp = [this, gestionnaire](QObject* s, uint32_t inf, uint32_t sup) {
        if (OnVokSelectionClickBoutonHaut)
            OnVokSelectionClickBoutonHaut(s, VokSelection, inf, sup);
        else if (IGestionnaireColonnes* g = gestionnaire())
            g->ClickBoutonHaut(inf, sup);
    };

    // The current minimums in the margin edits.
    const std::array<double, 4> minimums = MargesMinimales(true);
    for (size_t c = 0; c < 4; ++c)
        EditMarges[c]->setText(TexteMargeAffiche(TexteDixiemes(minimums[c])));
    // Each side takes two neighbouring places, portrait first: index = side * 2 + 1 for landscape.
    // The left margin in landscape is thus at 2 * 2 + 1 = 5.
    for (size_t c = 0; c < 4; ++c) {
        FMargesStockees[c * 2] = TextesMargesPortrait[c];
        FMargesStockees[c * 2 + 1] = TextesMargesPaysage[c];
    }
    PanneauImprimante->ApresConfiguration = [this] {
        // The new settings must be read before the margins are checked, since another paper or
        // orientation can change the minimums. QuitterMarge then raises what is too small and
        // calls the margin events as if each edit had been left.
        LireParametresImprimante(true);
        for (int32_t c = 0; c < 4; ++c)
            QuitterMarge(c);
        if (ConfigurationOnClickButton)
            ConfigurationOnClickButton(BoutonConfiguration);
    };
    PanneauImprimante->Actualiser();
    Disposer();
}

TQxSkinImprimante::~TQxSkinImprimante() = default;

// ---- the printer's minimums ----

std::array<double, 4> TQxSkinImprimante::MargesMinimales(bool portrait)
{
    // Printers() is tested first so that Metriques is asked only when a printer is installed. An
    // exception leaves m as it was created.
    TMetriquesImprimante m;
    try {
        if (!Printer().Printers().empty())
            m = Printer().Metriques();
    } catch (const std::exception&) {
        // No printer to ask: no minimum.
    }
    // Adds 1 mm to the unprintable border and cuts to a tenth of a millimetre. At 300 dots per
    // inch, 50 pixels are 4.23 mm, so the minimum is 5.2 mm. A border of zero still gives 1 mm.
    const auto minimum = [](double millimetresParPixel, int32_t pixels) {
        return std::trunc((millimetresParPixel * pixels + 1) * 10) / 10;
    };
    // Millimetres per pixel, from 25.4 mm to the inch. A resolution of zero gives 0 instead of a
    // division by zero, which brings the minimum down to 1 mm.
    const double mmX = m.ResolutionX > 0 ? 25.4 / m.ResolutionX : 0;
    const double mmY = m.ResolutionY > 0 ? 25.4 / m.ResolutionY : 0;
    const double l = minimum(mmX, m.DecalageX);
    // The far border is what remains of the physical sheet once the printable area and the near
    // offset are taken away: 2480 - 2380 - 50 leaves 50 pixels on the right.
    const double r = minimum(mmX, m.LargeurPhysique - m.LargeurPage - m.DecalageX);
    const double t = minimum(mmY, m.DecalageY);
    const double b = minimum(mmY, m.HauteurPhysique - m.HauteurPage - m.DecalageY);
    // Both results follow the order top, bottom, left, right. For landscape the opposite sides
    // change places: the top takes the value computed for the bottom, and the left the one
    // computed for the right.
    if (portrait)
        return {t, b, l, r};
    return {b, t, r, l};
}

QString TQxSkinImprimante::TexteMargeAffiche(const std::string& dixiemes)
{
    // Pads with zeros to three digits so that one always stands before the comma: "52" becomes
    // "052" and then "0,52", and an empty text gives "0,00".
    QString chiffres = QString::fromStdString(dixiemes);
    while (chiffres.size() < 3)
        chiffres.prepend('0');
    return chiffres.left(chiffres.size() - 2) + QLatin1Char(',') + chiffres.right(2);
}

// ---- the report ----

void TQxSkinImprimante::SetEtat(TQRVCLReport* etat)
{
    FEtat = etat;
}

void TQxSkinImprimante::DonnerLargeurImprimable()
{
    // Both ends are needed: the report gives the widths and the layout panel receives the result.
    if (ListeParametrable == nullptr || FEtat == nullptr)
        return;
    // Page width less the two side margins, rounded to a whole number: 210 with margins of 10 and
    // 10 gives 190. It must be computed again whenever a side margin or the orientation changes.
    ListeParametrable->FixerLargeurImprimable(
        static_cast<int32_t>(std::nearbyint(FEtat->PageLargeur - FEtat->MargeGauche - FEtat->MargeDroite)));
}

// Runs an action while FDisponible is false, so that a click or an orientation change made by the
// callback does not start another one. On return the flag becomes true whatever it was before,
// which is why callers test it first.
void TQxSkinImprimante::SousGardeOccupe(const std::function<void()>& action)
{
    FDisponible = false;
    // The flag is put back by a destructor so that an exception from the action cannot leave the
    // panel blocked.
    struct TRetour {
        TQxSkinImprimante& p;
        ~TRetour()
        {
            // Once closing has been asked for, the panel stays unavailable.
            if (!p.FFerme)
                p.FDisponible = true;
        }
    } retour{*this};
    action();
}

// ---- texts ----

void TQxSkinImprimante::SetA_Titre(const std::string& texte)
{
    BandeauTitre->SetCaption(QString::fromStdString(texte));
}

void TQxSkinImprimante::SetA_TitrePage(const std::string& texte)
{
    // The edit is filled first because its textChanged handler stores what it holds, cut to 250
    // characters. The assignments that follow put the full text in the field and the report, and
    // also serve when the edit's text did not change and no signal came.
    EditTitrePage->setText(QString::fromStdString(texte));
    FTitrePage = texte;
    if (FEtat != nullptr)
        FEtat->TitrePage = texte;
}

void TQxSkinImprimante::SetA_TitrePrecisPage(const std::string& texte)
{
    // The subtitle has no control or field here: without a report the text is not kept.
    // SetA_NomEtablissement works the same way.
    if (FEtat != nullptr)
        FEtat->SousTitre = texte;
}

void TQxSkinImprimante::SetA_PiedPage(const std::string& texte)
{
    // The same order as in SetA_TitrePage, for the same reason: the full text must be written
    // after the handler of the edit has run.
    EditPied->setText(QString::fromStdString(texte));
    FPiedPage = texte;
    if (FEtat != nullptr)
        FEtat->PiedPage = texte;
}

void TQxSkinImprimante::SetA_NomEtablissement(const std::string& texte)
{
    if (FEtat != nullptr)
        FEtat->NomEtablissement = texte;
}

// ---- choices ----

void TQxSkinImprimante::SetImprimerNoirEtBlanc(bool valeur)
{
    FNoirEtBlanc = valeur;
    CaseNoirEtBlanc->SetChecked(valeur);
    if (FEtat != nullptr)
        FEtat->Couleur = !valeur;
}

void TQxSkinImprimante::SetSelectionPortrait(bool portrait)
{
    // The panel passes itself as the sender, so a handler can tell a change made from code from a
    // click on a radio button.
    ChoisirOrientation(portrait, this);
}

// Applies an orientation everywhere: pictures, radio buttons, report, then the margins kept for
// that orientation, and at last the form's event. The choice is applied again even if it is
// already the current one, which the loading of options and the defaults rely on.
void TQxSkinImprimante::ChoisirOrientation(bool portrait, QObject* emetteur)
{
    FPortrait = portrait;
    ImagePortrait->setVisible(portrait);
    ImagePaysage->setVisible(!portrait);
    // The buttons are set without notification because their OnClick leads back to this method.
    if (RadioPortrait->Checked() != portrait)
        RadioPortrait->CocherSansNotification(portrait);
    if (RadioPaysage->Checked() == portrait)
        RadioPaysage->CocherSansNotification(!portrait);
    if (FEtat != nullptr)
        FEtat->FixerPaysage(!portrait);
    // The report has its new orientation before the printer is asked for the minimums.
    const std::array<double, 4> minimums = MargesMinimales(portrait);
    std::array<double, 4> valeurs{};
    for (size_t c = 0; c < 4; ++c) {
        // Each orientation keeps its own texts, so going to landscape and back brings the portrait
        // margins back. For the bottom side, portrait reads index 2 and landscape index 3.
        std::string& stocke = FMargesStockees[c * 2 + (portrait ? 0 : 1)];
        double valeur = DixiemesDeTexte(stocke) / 10.0;
        // A margin under the minimum is corrected in the stored text too, so the edit, the store
        // and the report agree. With a minimum of 5.2 mm, a stored "030" (3 mm) becomes "52" and
        // is shown as "0,52".
        if (valeur < minimums[c]) {
            valeur = minimums[c];
            stocke = TexteDixiemes(minimums[c]);
        }
        EditMarges[c]->setText(TexteMargeAffiche(stocke));
        valeurs[c] = valeur;
    }
    if (FEtat != nullptr) {
        FEtat->MargeHaut = valeurs[0];
        FEtat->MargeBas = valeurs[1];
        FEtat->MargeGauche = valeurs[2];
        FEtat->MargeDroite = valeurs[3];
    }
    // While Loaded is still at work, or inside another callback, neither the event nor the new
    // width is sent; Loaded sends the width itself at its end.
    if (FDisponible)
        SousGardeOccupe([&] {
            if (portrait && PortraitOnClickButton)
                PortraitOnClickButton(emetteur);
            else if (!portrait && PaysageOnClickButton)
                PaysageOnClickButton(emetteur);
            // Comes after the form's event so that margins changed by the handler are counted in
            // the width.
            DonnerLargeurImprimable();
        });
}

// Checks and applies one margin when its edit is left, or after the printer has been configured.
// cote must be 0 to 3. Without a report the text is not read, but the form's exit event is still
// called.
void TQxSkinImprimante::QuitterMarge(int32_t cote)
{
    const auto c = static_cast<size_t>(cote);
    if (FEtat != nullptr) {
        // Blanks of the mask count as "0".
        std::string texte = EditMarges[c]->displayText().toStdString();
        // displayText keeps the blanks of the mask where text() would drop them: "1, 5" must
        // become "1,05", or 10.5 mm, and not 15 tenths.
        std::replace(texte.begin(), texte.end(), ' ', '0');
        double valeur = DixiemesDeTexte(texte) / 10.0;
        // The orientation comes from the report, not from the radio buttons, and serves both to
        // find the minimum and to choose the stored text.
        const double minimum = MargesMinimales(!FEtat->Paysage())[c];
        std::string& stocke = FMargesStockees[c * 2 + (FEtat->Paysage() ? 1 : 0)];
        if (valeur < minimum) {
            valeur = minimum;
            stocke = TexteDixiemes(minimum);
            EditMarges[c]->setText(TexteMargeAffiche(stocke));
        } else {
            // Only the digits are stored, as the rest of the code expects: "1,50" is kept as
            // "150". Leading zeros stay and do no harm, since "080" still reads as 8 mm.
            std::string chiffres;
            for (char ch : texte)
                if (ch >= '0' && ch <= '9')
                    chiffres += ch;
            stocke = chiffres;
        }
        double* marges[4] = {&FEtat->MargeHaut, &FEtat->MargeBas, &FEtat->MargeGauche, &FEtat->MargeDroite};
        *marges[c] = valeur;
        // Only the left and right margins, 2 and 3, change the printable width.
        if (cote >= 2)
            DonnerLargeurImprimable();
    }
    // Pointers to the events, in the order of the sides, avoid copying the functions. The event
    // comes last, when the report already holds the corrected margin.
    const std::function<void(QObject*)>* evenements[4] = {&MargeHautOnExit, &MargeBasOnExit, &MargeGaucheOnExit,
                                                          &MargeDroiteOnExit};
    if (*evenements[c])
        (*evenements[c])(EditMarges[c]);
}

void TQxSkinImprimante::SetMiseEnPageAffichage(bool visible)
{
    // Disposer must follow each change of visibility: it moves the neighbouring groups to the left
    // and removes the row when its three groups are hidden.
    GroupeOrientation->setVisible(visible);
    Disposer();
}

void TQxSkinImprimante::SetMargesAffichage(bool visible)
{
    GroupeMarges->setVisible(visible);
    Disposer();
}

void TQxSkinImprimante::SetPoliceAffichage(bool visible)
{
    GroupePolice->setVisible(visible);
    Disposer();
}

void TQxSkinImprimante::SetRessourcesAffichage(bool visible)
{
    // Disposer reads this flag, not the group's own visibility, to decide whether to reserve room
    // for the choices.
    FRessourcesAffichage = visible;
    GroupeRessources->setVisible(visible);
    Disposer();
}

void TQxSkinImprimante::SetEnteteAffichage(bool valeur)
{
    // The field, the edit and the report are set here as well, so the result does not depend on
    // whether the box calls its click handler.
    CaseEntete->SetChecked(valeur);
    FEntete = valeur;
    EditTitrePage->setEnabled(valeur);
    if (FEtat != nullptr)
        FEtat->ImprimeEnteteDePage = valeur;
}

void TQxSkinImprimante::SetPiedAffichage(bool valeur)
{
    CasePied->SetChecked(valeur);
    FPied = valeur;
    EditPied->setEnabled(valeur);
    if (FEtat != nullptr)
        FEtat->ImprimePiedDePage = valeur;
}

void TQxSkinImprimante::SetRessourceSelection(bool valeur)
{
    // The field also serves as the starting choice: InitialiserParametres applies FRessources to
    // the buttons again, so a value set before Loaded is taken up there.
    FRessources[0] = valeur;
    RadioSelection->SetChecked(valeur);
}

void TQxSkinImprimante::SetRessourceExtraction(bool valeur)
{
    FRessources[1] = valeur;
    RadioExtraction->SetChecked(valeur);
}

void TQxSkinImprimante::SetRessourceTout(bool valeur)
{
    FRessources[2] = valeur;
    RadioTout->SetChecked(valeur);
}

void TQxSkinImprimante::SetContenu_Affichage(bool visible)
{
    PageControl->setTabVisible(1, visible);
}

void TQxSkinImprimante::SetOptions_Affichage(bool visible)
{
    PageControl->setTabVisible(2, visible);
}

void TQxSkinImprimante::SetOptions2_Affichage(bool visible)
{
    PageControl->setTabVisible(3, visible);
}

void TQxSkinImprimante::SetTailleFontMin(int32_t taille)
{
    // Sizes outside 1 to 39 are ignored. The lower bound also stops at the upper one: with a
    // maximum of 12, asking for 20 gives 12.
    if (taille < 1 || taille > 39)
        return;
    FTailleMin = std::min(taille, FTailleMax);
    BornesTaillesChangees();
}

void TQxSkinImprimante::SetTailleFontMax(int32_t taille)
{
    if (taille < 1 || taille > 39)
        return;
    // The mirror of the lower bound: with a minimum of 8, asking for a maximum of 6 gives 8, so
    // the range always holds at least one size.
    FTailleMax = std::max(taille, FTailleMin);
    BornesTaillesChangees();
}

void TQxSkinImprimante::SetDateAffichage(bool valeur)
{
    FDate = valeur;
    CaseDate->SetChecked(valeur);
    if (FEtat != nullptr)
        FEtat->ImprimeDate = valeur;
}

void TQxSkinImprimante::SetNumeroPageAffichage(bool valeur)
{
    FNumeroPage = valeur;
    CaseNumeroPage->SetChecked(valeur);
    if (FEtat != nullptr)
        FEtat->ImprimeNumeroPage = valeur;
}

void TQxSkinImprimante::SetEtablissementAffichage(bool valeur)
{
    FEtablissement = valeur;
    CaseEtablissement->SetChecked(valeur);
    if (FEtat != nullptr)
        FEtat->ImprimeEtablissement = valeur;
}

void TQxSkinImprimante::SetBandeauTitreAffichage(bool visible)
{
    BandeauTitre->setVisible(visible);
    Disposer();
}

// Says whether mail may be offered. Outside consultation mode it always is; in that mode the
// rights stored in the base decide, and a failure to read them counts as a refusal.
bool TQxSkinImprimante::CourrierPermis() const
{
    if (!ModeConsultation())
        return true;
    try {
        const TypeInfosBase& infos = InfosBase();
        // The accepted mode 2 has its own set of rights; every other mode uses the first set.
        const DroitsConsultation& droits =
            ModeConsultationAccepte() == 2 ? infos.DroitsConsultation2 : infos.DroitsConsultation1;
        return droits.AccesCourrierSMS;
    } catch (const std::exception&) {
        // No base to read the rights from: no right.
        return false;
    }
}

void TQxSkinImprimante::SetBoutonMailAffichage(bool visible)
{
    // Keeps what the form asked for apart from what is shown: the button appears only if the right
    // exists too, and CliquerMail tests both again.
    FBoutonMail = visible;
    BoutonMail->setVisible(visible && CourrierPermis());
    Disposer();
}

void TQxSkinImprimante::SetB_DetailRessources(bool visible)
{
    // The detail line makes the group of choices taller, 60 instead of 40, so the layout must be
    // done again.
    FDetailRessources = visible;
    LibelleDetail->setVisible(visible);
    TexteDetail->setVisible(visible);
    Disposer();
}

// ---- fonts ----

void TQxSkinImprimante::RemplirTailles()
{
    ListeTailles->blockSignals(true);
    ListeTailles->clear();
    for (int32_t t = FTailleMin; t <= FTailleMax; ++t)
        ListeTailles->addItem(QString::number(t));
    // Size 8 is chosen when it is offered, else the first one. With a minimum of 6 its row is 8 -
    // 6 = 2.
    ListeTailles->setCurrentIndex(ListeTailles->count() == 0 ? -1
                                  : 8 >= FTailleMin && 8 <= FTailleMax ? 8 - FTailleMin
                                                                       : 0);
    ListeTailles->blockSignals(false);
}

void TQxSkinImprimante::BornesTaillesChangees()
{
    // A list already filled follows the new bounds, so that an index read from the options shows the size it
    // stands for; the size chosen stays when it is still offered.
    if (ListeTailles->count() == 0)
        return;
    const int32_t avant = TailleFont();
    RemplirTailles();
    if (avant >= FTailleMin && avant <= FTailleMax) {
        const QSignalBlocker bloque(ListeTailles);
        ListeTailles->setCurrentIndex(avant - FTailleMin);
    }
    // The list was changed with its signals blocked, so the report gets the size here, once.
    AppliquerTaille();
}

int32_t TQxSkinImprimante::TailleFont() const
{
    // The rows follow each other from FTailleMin: with a minimum of 6, row 2 is size 8. An index
    // of -1 gives a number under the minimum, so callers first check that there is a row.
    return ListeTailles->currentIndex() + FTailleMin;
}

void TQxSkinImprimante::AppliquerTaille()
{
    if (FEtat != nullptr && ListeTailles->currentIndex() >= 0)
        FEtat->PoliceTaille = TailleFont();
}

void TQxSkinImprimante::AppliquerPolice()
{
    // With no font in the list, as when no printer is installed, the report keeps the font it has.
    if (FEtat != nullptr && ListePolices->currentIndex() >= 0)
        FEtat->PoliceNom = ListePolices->currentText().toStdString();
}

// ---- rows to print ----

void TQxSkinImprimante::ChoixRessourceClique(int32_t index, QObject* emetteur)
{
    // All three buttons are read again, since checking one can uncheck another. The detail is
    // refreshed before the form is told, so the handler finds both up to date.
    FRessources = {RadioSelection->Checked(), RadioExtraction->Checked(), RadioTout->Checked()};
    RafraichirDetail();
    const std::function<void(QObject*)>* evenements[3] = {&OnChkSelectionClick, &OnChkExtractionClick,
                                                          &OnChkToutClick};
    // Not held back by FDisponible: the event also goes out when ChargerOptions applies a stored
    // choice.
    if (*evenements[index])
        (*evenements[index])(emetteur);
}

void TQxSkinImprimante::RafraichirDetail()
{
    const std::string* details[3] = {&DetailSelection, &DetailExtraction, &DetailTout};
    // The first choice set wins, in the order selection, extraction, all. With none set the text
    // is cleared.
    for (size_t i = 0; i < 3; ++i)
        if (FRessources[i]) {
            TexteDetail->setText(QString::fromStdString(*details[i]));
            return;
        }
    TexteDetail->clear();
}

void TQxSkinImprimante::LibelleSelection(const QString& texte)
{
    RadioSelection->SetCaption(texte);
}

void TQxSkinImprimante::LibelleExtraction(const QString& texte)
{
    RadioExtraction->SetCaption(texte);
}

void TQxSkinImprimante::LibelleTout(const QString& texte)
{
    RadioTout->SetCaption(texte);
}

// Stacked choices each have a line of their own, which leaves room for wider captions; Disposer
// doubles the height of the group to match.
void TQxSkinImprimante::EmpilerChoixRessources(bool empiles)
{
    FChoixEmpiles = empiles;
    if (empiles) {
        RadioSelection->resize(300, RadioSelection->height());
        RadioExtraction->resize(350, RadioExtraction->height());
        RadioTout->resize(300, RadioTout->height());
    }
    Disposer();
}

void TQxSkinImprimante::VisibleTout(bool visible)
{
    // A hidden button no longer counts as usable when another choice has no rows and must be
    // replaced.
    RadioTout->setVisible(visible);
}

void TQxSkinImprimante::AutoriserChoixSelection(bool autorise)
{
    RadioSelection->setEnabled(autorise);
}

void TQxSkinImprimante::AutoriserChoixExtraction(bool autorise)
{
    RadioExtraction->setEnabled(autorise);
}

void TQxSkinImprimante::AutoriserChoixTout(bool autorise)
{
    RadioTout->setEnabled(autorise);
}

void TQxSkinImprimante::CocherSelection(bool coche)
{
    // Acts on the button alone and does not write FRessources itself, unlike
    // SetRessourceSelection.
    RadioSelection->SetChecked(coche);
}

void TQxSkinImprimante::CocherExtraction(bool coche)
{
    RadioExtraction->SetChecked(coche);
}

void TQxSkinImprimante::CocherTout(bool coche)
{
    RadioTout->SetChecked(coche);
}

bool TQxSkinImprimante::ToutCoche() const
{
    return RadioTout->Checked();
}

void TQxSkinImprimante::AutoriserMarges(bool autorise)
{
    for (TQxbsSkinEdit* e : EditMarges)
        e->setEnabled(autorise);
}

void TQxSkinImprimante::AutoriserPaysage(bool autorise)
{
    RadioPaysage->setEnabled(autorise);
}

void TQxSkinImprimante::AutoriserEntete(bool autorise)
{
    CaseEntete->setEnabled(autorise);
}

void TQxSkinImprimante::AjouterCadre(QWidget* cadre)
{
    // Adding the same frame again would only hide it and show it once more.
    if (cadre == FCadre)
        return;
    if (FCadre != nullptr) {
        FCadre->hide();
        // The former frame is not deleted: it goes back, hidden, to the parent of this panel.
        // Passing null therefore removes the frame and lets its owner keep it.
        FCadre->setParent(parentWidget());
    }
    FCadre = cadre;
    if (FCadre != nullptr) {
        FCadre->setParent(this);
        // Qt hides a widget when its parent changes, so it must be shown again. The same holds for
        // the controls added to the option tabs.
        FCadre->show();
    }
    Disposer();
}

void TQxSkinImprimante::AjouterOption(QWidget* controle)
{
    controle->setParent(PanneauOptions);
    controle->show();
}

void TQxSkinImprimante::AjouterAutreOption(QWidget* controle)
{
    controle->setParent(PanneauAutresOptions);
    controle->show();
}

namespace qx_skin_imprimante {

// Writes the number of rows after a caption: "Sélection (12)" counted again with 5 becomes
// "Sélection (5)". Brackets that do not hold a number belong to the caption and stay: "Tout (A4)"
// becomes "Tout (A4) (5)".
void Compter(TQxSkinRadioButton* choix, int32_t nombre, bool afficher)
{
    if (!afficher)
        return;
    // Counted again (a form's other print mode): the count given before is replaced, not followed.
    QString titre = choix->Caption();
    const qsizetype ouverture = titre.lastIndexOf(QStringLiteral(" ("));
    if (ouverture >= 0 && titre.endsWith(QLatin1Char(')'))) {
        bool nombreLu = false;
        // Skips the blank and the opening bracket and leaves out the closing one. In "Sélection
        // (12)", 14 characters long with the blank at 9, this reads 14 - 9 - 3 = 2 characters from
        // position 11: "12".
        titre.mid(ouverture + 2, titre.size() - ouverture - 3).toInt(&nombreLu);
        if (nombreLu)
            titre.truncate(ouverture);
    }
    choix->SetCaption(titre + QStringLiteral(" (") + QString::number(nombre) + QStringLiteral(")"));
}

bool Utilisable(const TQxSkinRadioButton* choix)
{
    // isHidden tells whether the button itself was hidden. isVisible would also be false as long
    // as the panel is not on screen.
    return choix->isEnabled() && !choix->isHidden();
}

} // namespace qx_skin_imprimante

void TQxSkinImprimante::NombreRessourcesSelection(int32_t nombre, bool afficherNombre)
{
    FNombres[0] = nombre;
    // A choice without rows cannot be picked. If it was the current one, the check moves to the
    // extraction when that is usable, else to RadioTout.
    RadioSelection->setEnabled(nombre > 0);
    if (nombre == 0 && RadioSelection->Checked())
        (Utilisable(RadioExtraction) ? RadioExtraction : RadioTout)->SetChecked(true);
    Compter(RadioSelection, nombre, afficherNombre);
    RafraichirDetail();
}

void TQxSkinImprimante::NombreRessourcesExtraction(int32_t nombre, bool afficherNombre)
{
    FNombres[1] = nombre;
    RadioExtraction->setEnabled(nombre > 0);
    // The extraction gives way to RadioTout first, and to the selection only if RadioTout is
    // disabled or hidden.
    if (nombre == 0 && RadioExtraction->Checked())
        (Utilisable(RadioTout) ? RadioTout : RadioSelection)->SetChecked(true);
    // Makes sure that one choice is checked after the counts are set, whatever the form asked for
    // before.
    if (!RadioSelection->Checked() && !RadioExtraction->Checked() && !RadioTout->Checked())
        RadioSelection->SetChecked(true);
    Compter(RadioExtraction, nombre, afficherNombre);
    RafraichirDetail();
}

void TQxSkinImprimante::NombreRessourcesTout(int32_t nombre, bool afficherNombre)
{
    FNombres[2] = nombre;
    RadioTout->setEnabled(nombre > 0);
    // With no rows at all, RadioTout is checked although it has just been disabled, so a choice
    // remains.
    if (nombre <= 0)
        RadioTout->SetChecked(true);
    Compter(RadioTout, nombre, afficherNombre);
    RafraichirDetail();
}

// ---- buttons ----

void TQxSkinImprimante::CliquerBouton(TQxbsSkinButton* bouton, uint32_t numero)
{
    if (!FDisponible || FFerme)
        return;
    // Set before the callback, so that the guard does not make the panel available again when it
    // returns and later clicks are ignored.
    if (numero == 3)
        FFerme = true;
    SousGardeOccupe([&] {
        if (OnClickButton)
            OnClickButton(bouton, numero);
    });
}

// The right is tested again at the click, because the button's visibility only reflects the moment
// when SetBoutonMailAffichage was called.
void TQxSkinImprimante::CliquerMail()
{
    // Mailing a list is a right of its own in consultation.
    if (!FDisponible || FFerme || !FBoutonMail || !CourrierPermis())
        return;
    SousGardeOccupe([&] {
        if (MailOnClickButton)
            MailOnClickButton(BoutonMail);
    });
}

void TQxSkinImprimante::CliquerConfiguration()
{
    if (!FDisponible || FFerme)
        return;
    // Runs under the guard so that a second click cannot open the configuration again while it is
    // in progress.
    SousGardeOccupe([&] { PanneauImprimante->Configurer(); });
}

// Brings the printer's settings into the panel and the report. Loaded asks for the paper only,
// which leaves the report's own copies and orientation alone; after a configuration the copies and
// orientation are taken too. Without a printer or settings nothing changes.
void TQxSkinImprimante::LireParametresImprimante(bool avecCopiesEtOrientation)
{
    TVokPrinter& imprimante = Printer();
    if (imprimante.Printers().empty() || imprimante.PrinterIndex() < 0)
        return;
    const TReglagesImprimante* reglages = imprimante.Reglages();
    if (reglages == nullptr)
        return;
    if (avecCopiesEtOrientation) {
        if (FEtat != nullptr)
            FEtat->NombreCopies = reglages->Copies;
        // The report takes the number as it is, but the list moves only when it has a row for it.
        // Copies count from 1 and rows from 0.
        if (reglages->Copies >= 1 && reglages->Copies <= ListeCopies->count())
            ListeCopies->setCurrentIndex(reglages->Copies - 1);
    }
    const int32_t code = reglages->CodePapier;
    const std::string nom = NomPapierAffiche(code);
    NomFormat->setText(nom.empty() ? T("VclQrImprimanteFormatInconnu") : QString::fromStdString(nom));
    // Codes from 1 to 68 are passed on; any other becomes 0, which also keeps the value within 16
    // bits.
    if (FEtat != nullptr)
        FEtat->CodePapier = static_cast<int16_t>(code >= 1 && code <= 68 ? code : 0);
    // Done last because it also works out the margins again. Only the value 2 means landscape
    // here; any other counts as portrait.
    if (avecCopiesEtOrientation)
        SetSelectionPortrait(reglages->Orientation != 2);
}

// ---- life ----

void TQxSkinImprimante::Loaded()
{
    std::vector<std::string> polices;
    try {
        // Fonts are asked for only when a printer exists; an error leaves the list without fonts
        // instead of stopping the loading.
        if (!Printer().Printers().empty())
            polices = Printer().Fonts();
    } catch (const std::exception&) {
        // No printer: no font to choose.
    }
    RemplirPolices(ListePolices, std::move(polices), QStringLiteral("Arial"));
    RemplirTailles();
    // Adding the first row selects it, and its signal would write one copy to the report. Blocking
    // the signals keeps the number the report already has.
    ListeCopies->blockSignals(true);
    ListeCopies->clear();
    for (int32_t n = 1; n <= 50; ++n)
        ListeCopies->addItem(QString::number(n));
    ListeCopies->setCurrentIndex(0);
    ListeCopies->blockSignals(false);
    // The form is not told about these defaults; OnInitialiserLesParametres is kept for a reset
    // made by ChargerOptions.
    InitialiserParametres(false);
    AppliquerPolice();
    if (OnDefinirContenuListe)
        OnDefinirContenuListe(this, VokSelection);
    // From here on, orientation, black and white and the buttons can call the form.
    FDisponible = true;
    if (FEtat != nullptr) {
        Traduire();
        LireParametresImprimante(false);
        DonnerLargeurImprimable();
    }
}

// Puts the panel back to its defaults but keeps the report's orientation and the current choice of
// rows. Without a report, FPortrait stays as it is.
void TQxSkinImprimante::InitialiserParametres(bool avecEvenement)
{
    if (FEtat != nullptr) {
        // Millimetres, matching the portrait texts "100" and "200". ChoisirOrientation writes the
        // margins again below, from the texts of the right orientation and raised to the minimums.
        FEtat->MargeHaut = 10;
        FEtat->MargeBas = 20;
        FEtat->MargeGauche = 10;
        FEtat->MargeDroite = 10;
        FPortrait = !FEtat->Paysage();
    }
    SetImprimerNoirEtBlanc(false);
    SetDateAffichage(true);
    SetNumeroPageAffichage(true);
    SetEtablissementAffichage(false);
    SetRessourceSelection(FRessources[0]);
    SetRessourceExtraction(FRessources[1]);
    SetRessourceTout(FRessources[2]);
    RemplirTailles();
    AppliquerTaille();
    // The texts must be reset before ChoisirOrientation, which reads the margins from them.
    for (size_t c = 0; c < 4; ++c) {
        FMargesStockees[c * 2] = TextesMargesPortrait[c];
        FMargesStockees[c * 2 + 1] = TextesMargesPaysage[c];
    }
    (FPortrait ? RadioPortrait : RadioPaysage)->CocherSansNotification(true);
    ChoisirOrientation(FPortrait, this);
    // Called at the end so that the form can replace the defaults with its own.
    if (avecEvenement && OnInitialiserLesParametres)
        OnInitialiserLesParametres(this);
}

void TQxSkinImprimante::Traduire()
{
    // An empty translation of this key is taken as a sign that no texts are loaded, and the
    // captions given by the constructor stay.
    if (TraduireCle("VclQrImprimanteConfiguration").empty())
        return;
    const char* const onglets[4] = {"VclQrImprimanteMiseenpage", "VclQrImprimanteContenu", "VclQrImprimanteOptions",
                                    "VclQrImprimanteAutresOptions"};
    for (int i = 0; i < 4; ++i)
        PageControl->setTabText(i, T(onglets[i]));
    // Group titles keep a blank on each side, as in the constructor, so that the frame does not
    // touch the text.
    const auto entre = [](const char* cle) { return QStringLiteral(" ") + T(cle) + QStringLiteral(" "); };
    PanneauImprimante->Traduire();
    GroupeRessources->SetCaption(entre("VclQrImprimanteRessourceAImprimer"));
    // The captions of the choices are replaced whole, which removes any count added by Compter.
    // The counts must be given again after a translation.
    RadioSelection->SetCaption(T("VclQrImprimanteSelection"));
    RadioExtraction->SetCaption(T("VclQrImprimanteExtraction"));
    RadioTout->SetCaption(T("VclQrImprimanteTout"));
    PanneauOptions->SetCaption(QString());
    PanneauAutresOptions->SetCaption(QString());
    GroupePolice->SetCaption(entre("VclQrImprimantePolice"));
    LibelleTaille->setText(T("VclQrImprimanteTailleStandard"));
    GroupeOrientation->SetCaption(entre("VclQrImprimanteOrientation"));
    RadioPortrait->SetCaption(T("VclQrImprimantePortrait"));
    RadioPaysage->SetCaption(T("VclQrImprimantePaysage"));
    GroupeMarges->SetCaption(entre("VclQrImprimanteMargescm"));
    const char* const cotes[4] = {"VclQrImprimanteHaut", "VclQrImprimanteBas", "VclQrImprimanteGauche",
                                  "VclQrImprimanteDroite"};
    for (size_t c = 0; c < 4; ++c)
        LibellesMarges[c]->setText(T(cotes[c]));
    GroupeEntetePied->SetCaption(entre("VclQrImprimanteTitreDePageEtPiedDePage"));
    LibelleEntete->setText(T("VclQrImprimanteLabelEntete") + QStringLiteral(" :"));
    LibelleTitrePage->setText(T("VclQrImprimanteTitreDepage") + QStringLiteral(" :"));
    LibellePiedPage->setText(T("VclQrImprimantePiedDepage") + QStringLiteral(" :"));
    CaseDate->SetCaption(T("VclQrImprimanteDateEtHeure"));
    CaseNumeroPage->SetCaption(T("VclQrImprimanteNumeroPage"));
    CaseEtablissement->SetCaption(T("VclQrImprimanteNomEtablissement"));
    GroupeContenu->SetCaption(entre("VclQrImprimanteGroupBoxContenu"));
    BoutonMail->SetCaption(T("VclQrImprimanteMailer"));
    BoutonApercu->SetCaption(T("VclQrImprimanteApercu"));
    BoutonImprimer->SetCaption(T("VclQrImprimanteImprimer"));
    BoutonFermer->SetCaption(T("VclQrImprimanteFermer"));
    LibelleDetail->setText(T("VclQrImprimanteDetail"));
    // setText does not change the size of a label placed by hand, so a longer translation would be
    // cut off.
    for (QLabel* l : {LibelleTaille, LibelleEntete, LibelleTitrePage, LibellePiedPage})
        l->adjustSize();
}

void TQxSkinImprimante::resizeEvent(QResizeEvent* e)
{
    TQxSkinPanel::resizeEvent(e);
    Disposer();
}

// Places everything from the top down with y, then the buttons from the bottom up; the tabs take
// what is left. At 540 by 520 with no banner, frame or choices, the printer panel ends at 80, the
// tabs start at 90, the buttons at 490, and the tabs are 490 - 5 - 90 = 395 high.
void TQxSkinImprimante::Disposer()
{
    constexpr int32_t marge = 5;
    const int32_t largeur = std::max(0, width() - 2 * marge);
    int32_t y = marge;
    // isHidden is used throughout instead of isVisible, because the layout is also done before the
    // panel is on screen.
    if (!BandeauTitre->isHidden()) {
        BandeauTitre->setGeometry(marge, y, largeur, 20);
        y += 20 + 5;
    }
    if (FCadre != nullptr) {
        // The frame is stretched to the width but keeps its own height, which pushes down
        // everything below it.
        FCadre->setGeometry(marge, y, largeur, FCadre->height());
        y += FCadre->height() + 5;
    }
    PanneauImprimante->setGeometry(marge, y, largeur, 75);
    y += 75;
    if (FRessourcesAffichage) {
        y += 5;
        // 40 for the choices alone, 60 with the detail line, and twice as much when stacked: 80 or
        // 120.
        const int32_t hauteur = (FDetailRessources ? 60 : 40) * (FChoixEmpiles ? 2 : 1);
        GroupeRessources->setGeometry(marge, y, largeur, hauteur);
        const int32_t g = GroupeRessources->width();
        RadioSelection->move(10, 14);
        if (FChoixEmpiles) {
            RadioExtraction->move(10, 34);
            RadioTout->move(10, 54);
        } else {
            // Keeps 100 free on the right. In a group 530 wide with buttons of 120, the extraction
            // is at (530 - 120 - 100) / 2 = 155 and RadioTout at 310.
            RadioExtraction->move((g - RadioExtraction->width() - 100) / 2, 14);
            RadioTout->move(g - RadioTout->width() - 100, 14);
        }
        LibelleDetail->move(10, FChoixEmpiles ? 74 : 34);
        TexteDetail->move(50, FChoixEmpiles ? 74 : 34);
        y += hauteur;
    }
    y += 10;
    const int32_t hautBoutons = height() - marge - 25;
    PageControl->setGeometry(marge, y, largeur, std::max(0, hautBoutons - 5 - y));
    BandeBoutons->setGeometry(marge, hautBoutons, largeur, 25);
    // The buttons are placed from right to left. In a band of 530 without mail, printing is at
    // 400, the preview at 270 and closing at 140; a visible mail button takes the place at 400 and
    // moves the others 130 to the left.
    int32_t x = largeur;
    const int32_t mail = BoutonMail->isHidden() ? 0 : 130;
    x -= mail;
    BoutonMail->setGeometry(x, 0, mail, 25);
    for (TQxbsSkinButton* b : {BoutonImprimer, BoutonApercu, BoutonFermer}) {
        x -= b->width();
        b->move(x, 0);
    }

    // The tab "Mise en page".
    const int32_t interieur = std::max(0, PageControl->width() - 10);
    // When the three groups are hidden the row shrinks to nothing and the header group moves up
    // from 75 to 5.
    const bool ligne = !GroupePolice->isHidden() || !GroupeOrientation->isHidden() || !GroupeMarges->isHidden();
    LigneMiseEnPage->setGeometry(5, 5, interieur, ligne ? 65 : 0);
    // A hidden group takes no room. With all three shown, the orientation starts at 180 + 5 = 185
    // and the margins at 185 + 120 + 5 = 310.
    int32_t gauche = GroupePolice->isHidden() ? 0 : GroupePolice->width() + 5;
    GroupeOrientation->move(gauche, 0);
    gauche += GroupeOrientation->isHidden() ? 0 : GroupeOrientation->width() + 5;
    GroupeMarges->move(gauche, 0);
    GroupeEntetePied->setGeometry(5, 5 + (ligne ? 65 + 5 : 0), interieur, 90);
    GroupeContenu->setGeometry(6, 5, std::max(0, PageControl->width() - 12), 190);
    VokSelection->setGeometry(8, 16, std::max(0, GroupeContenu->width() - 16), 190 - 24);
    PanneauOptions->setGeometry(5, 5, interieur, std::max(0, PageControl->height() - 40));
    PanneauAutresOptions->setGeometry(5, 5, interieur, std::max(0, PageControl->height() - 40));
}

// ---- stored options ----

void TQxSkinImprimante::EnregistrerOptions(TProprietes* proprietes)
{
    // Loading calls events of the form. A save asked for by one of them would empty the very
    // options being read, so it is ignored until loading ends.
    if (proprietes == nullptr || FChargement)
        return;
    if (!proprietes->Existe("OptionsTQxSkinImprimante"))
        proprietes->Ajouter("OptionsTQxSkinImprimante", ValeurProprietes(new TProprietes));
    TypeValeurPropriete valeur;
    proprietes->Lire("OptionsTQxSkinImprimante", valeur);
    TProprietes& o = *ProprietesDeValeur(valeur);
    o.Vider();
    o.Ajouter("NoirEtBlanc", ValeurBooleen(FNoirEtBlanc));
    // Each group is added as its own set of properties before the dotted names that go into it;
    // keep that order when adding an entry.
    o.Ajouter("Police", ValeurProprietes(new TProprietes));
    o.Ajouter("Police.Name", ValeurChaine(ListePolices->currentText().toStdString()));
    // The row is stored, not the size, and ChargerOptions reads it back as a row. What it means
    // depends on the minimum size: row 2 is size 8 when the list starts at 6.
    o.Ajouter("Police.Taille", ValeurEntier(ListeTailles->currentIndex()));
    o.Ajouter("Portrait", ValeurBooleen(RadioPortrait->Checked()));
    o.Ajouter("Marge", ValeurProprietes(new TProprietes));
    for (int32_t c = 0; c < 4; ++c) {
        // Gives names such as "Marge.HautPortrait"; ChargerOptions builds them in the same way, so
        // both must change together.
        o.Ajouter(std::string("Marge.") + NomsCotes[c] + "Portrait", ValeurChaine(TexteMargeStocke(c, true)));
        o.Ajouter(std::string("Marge.") + NomsCotes[c] + "Paysage", ValeurChaine(TexteMargeStocke(c, false)));
    }
    o.Ajouter("EnTete", ValeurProprietes(new TProprietes));
    o.Ajouter("EnTete.AffichageEntete", ValeurBooleen(FEntete));
    o.Ajouter("EnTete.Titre", ValeurChaine(EditTitrePage->text().toStdString()));
    o.Ajouter("Pied", ValeurProprietes(new TProprietes));
    o.Ajouter("Pied.AffichagePied", ValeurBooleen(FPied));
    o.Ajouter("Pied.Pied", ValeurChaine(EditPied->text().toStdString()));
    o.Ajouter("Ressource", ValeurProprietes(new TProprietes));
    o.Ajouter("Ressource.Selection", ValeurBooleen(FRessources[0]));
    o.Ajouter("Ressource.Extraction", ValeurBooleen(FRessources[1]));
    o.Ajouter("Ressource.Tout", ValeurBooleen(FRessources[2]));
    o.Ajouter("AffichageDate", ValeurBooleen(FDate));
    o.Ajouter("AffichageNumeroPage", ValeurBooleen(FNumeroPage));
    o.Ajouter("AffichageEtablissement", ValeurBooleen(FEtablissement));
}

// Applies saved choices to the controls and the report. If any one entry is missing, the whole
// panel goes back to its defaults instead of keeping a half-read state, and the exception goes on
// only when leverSiAbsent is set. Null properties also give the defaults, without an exception.
void TQxSkinImprimante::ChargerOptions(TProprietes* proprietes, bool leverSiAbsent)
{
    if (proprietes == nullptr) {
        InitialiserParametres(true);
        return;
    }
    FChargement = true;
    // Clears the loading flag on every way out, including a rethrown exception. It is still set
    // while the defaults are applied in the handler below.
    struct TFin {
        bool& drapeau;
        ~TFin() { drapeau = false; }
    } fin{FChargement};
    try {
        TypeValeurPropriete valeur;
        proprietes->Lire("OptionsTQxSkinImprimante", valeur);
        const TProprietes& o = *ProprietesDeValeur(valeur);
        const auto booleen = [&](const char* cle) {
            TypeValeurPropriete v;
            o.Lire(cle, v);
            return BooleenDeValeur(v);
        };
        const auto chaine = [&](const std::string& cle) {
            TypeValeurPropriete v;
            o.Lire(cle, v);
            return ChaineDeValeur(v);
        };
        SetImprimerNoirEtBlanc(booleen("NoirEtBlanc"));
        ChoisirPolice(ListePolices, QString::fromStdString(chaine("Police.Name")));
        // Called explicitly because choosing the font that is already current raises no signal.
        // The size is sent the same way below.
        AppliquerPolice();
        {
            TypeValeurPropriete v;
            o.Lire("Police.Taille", v);
            const int32_t index = EntierDeValeur(v);
            // A row that the current bounds no longer offer is ignored and the size in the list
            // stays.
            if (index >= 0 && index < ListeTailles->count())
                ListeTailles->setCurrentIndex(index);
            AppliquerTaille();
        }
        const bool portrait = booleen("Portrait");
        (portrait ? RadioPortrait : RadioPaysage)->CocherSansNotification(true);
        (portrait ? RadioPaysage : RadioPortrait)->CocherSansNotification(false);
        // All eight texts must be in place before ChoisirOrientation reads them. It raises only
        // those of the chosen orientation to this printer's minimums; the others are checked when
        // the user changes over.
        for (int32_t c = 0; c < 4; ++c) {
            FMargesStockees[static_cast<size_t>(c * 2)] = chaine(std::string("Marge.") + NomsCotes[c] + "Portrait");
            FMargesStockees[static_cast<size_t>(c * 2 + 1)] = chaine(std::string("Marge.") + NomsCotes[c] + "Paysage");
        }
        ChoisirOrientation(portrait, this);
        SetEnteteAffichage(booleen("EnTete.AffichageEntete"));
        SetA_TitrePage(chaine("EnTete.Titre"));
        SetPiedAffichage(booleen("Pied.AffichagePied"));
        SetA_PiedPage(chaine("Pied.Pied"));
        // The three values are read in advance because ChoixRessourceClique overwrites FRessources
        // from the buttons while the loop runs. A missing entry also stops the loading before any
        // choice is touched.
        const bool ressources[3] = {booleen("Ressource.Selection"), booleen("Ressource.Extraction"),
                                    booleen("Ressource.Tout")};
        TQxSkinRadioButton* choix[3] = {RadioSelection, RadioExtraction, RadioTout};
        for (size_t i = 0; i < 3; ++i) {
            FRessources[i] = ressources[i];
            // The button is set silently and the click path is then called by hand, so that the
            // detail and the form's event follow for the stored choice.
            choix[i]->CocherSansNotification(ressources[i]);
            if (ressources[i])
                ChoixRessourceClique(static_cast<int32_t>(i), this);
        }
        // Options saved with no choice at all fall back to RadioTout.
        if (!ressources[0] && !ressources[1] && !ressources[2]) {
            RadioTout->CocherSansNotification(true);
            ChoixRessourceClique(2, this);
        }
        SetDateAffichage(booleen("AffichageDate"));
        SetNumeroPageAffichage(booleen("AffichageNumeroPage"));
        SetEtablissementAffichage(booleen("AffichageEtablissement"));
    } catch (const EExceptionProprieteInexistante&) {
        // The defaults are applied before the exception goes on, so the caller that catches it
        // finds a usable panel.
        InitialiserParametres(true);
        if (leverSiAbsent)
            throw;
    }
}
