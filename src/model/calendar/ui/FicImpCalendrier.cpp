/*
 * Runs the print dialog of the school calendar and paints its pages, either with one column per
 * month and up to four copies on a page, or with one small table per month. The controls write to
 * option fields, which the load and save methods exchange with the stored properties. The end
 * month is held as a distance from the start month, so the two have to change together. At print
 * time a single data row carries the whole calendar, and its drawing callback paints the page by
 * hand.
 */
#include "model/calendar/ui/FicImpCalendrier.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/JoursOuvres.h"
#include "printing/lists/LargeursPonderees.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_imp_calendrier {

TParametresFicheImpListe Parametres()
{
    // Starts from the shared list settings and replaces the minimum number of lines, the line
    // height and the dialog size. PreparerImpression sets the line height again once the layout is
    // known.
    TParametresFicheImpListe p =
        ParametresLignesDisposeesSansChoix("FicImpCalendrierImpressionCalendrier", std::string());
    p.LignesMinimum = LignesMinimumCalendrierImp;
    p.CoeffHauteurLigne = 1.3;
    p.Largeur = 553;
    p.Hauteur = 570;
    return p;
}

QString Q(const std::string& t) { return QString::fromStdString(t); }

// Changes size and weight and keeps the rest of the painter's font. Callers pass values such as
// taille - 1, so the floor of 1 keeps setPointSize from receiving zero or less, which Qt does not
// accept.
void Taille(QPainter& canevas, int32_t points, bool gras)
{
    QFont police = canevas.font();
    police.setPointSize(std::max(1, points));
    police.setBold(gras);
    canevas.setFont(police);
}

// The pair translates between Qt's rectangle and that of the layout functions. Both hold a corner
// and a size, so a round trip loses nothing.
QRect Rect(const TRectCalendrierImp& r) { return QRect(r.X, r.Y, r.Largeur, r.Hauteur); }
TRectCalendrierImp Rect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// A cell's text in black, vertically centred and cut with ".".
void Ecrire(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const QString& texte, uint16_t alignement,
            bool gras)
{
    // The font size is not chosen here: callers set it with Taille first.
    bande.AppliquerPolice(canevas, clBlack, gras, false);
    TQRVCLBande::EcrireTexte(canevas, rect, texte,
                             alignement | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule, true,
                             QStringLiteral("."));
}

// Keeps the 24 colour bits. The cast to unsigned gives a defined result for negative values too:
// -1 becomes 0xFFFFFF.
TColor Couleur(int32_t c) { return TColor(uint32_t(c) & 0xFFFFFF); }

} // namespace fic_imp_calendrier
namespace fic = fic_imp_calendrier;

// Creates the controls and links them to the option fields. The month lists stay empty here, and
// OptionsChargees fills them once the stored choices are known.
TFicheImpCalendrier::TFicheImpCalendrier(QWidget* owner)
    : TFicheImpLignesAvecOptions(fic::Parametres(), "CadreCalendrier", 62, owner)
{
    TQxSkinGroupBox* disposition = FCadre.Disposition();
    const auto radio = [disposition](const char* nom, int32_t x, int32_t largeur) {
        auto* r = new TQxSkinRadioButton(disposition);
        r->setObjectName(QString::fromLatin1(nom));
        r->setGeometry(x, 18, largeur, 17);
        return r;
    };
    FRadioColonnes = radio("RadioButton1ColParMois", 10, 150);
    FRadioTableaux = radio("RadioButton1TabParMois", 165, 150);
    FLabelCopies = new QLabel(disposition);
    FLabelCopies->setObjectName(QStringLiteral("LabelCalendriersParPage"));
    FLabelCopies->setGeometry(320, 19, 150, 17);
    FLabelCopies->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FBoxCopies = new TQxbsSkinComboBox(disposition);
    FBoxCopies->setObjectName(QStringLiteral("ComboBoxCalendriersParPage"));
    FBoxCopies->setGeometry(475, 17, 45, 17);
    // Row k stands for k + 1 copies. The items are added before the signal is connected, because a
    // combo box selects its first item as it arrives and would write 0 into FCalParPage.
    for (int32_t k = 1; k <= 4; ++k)
        FBoxCopies->addItem(QString::number(k));
    // The layout is taken from the button that ends up checked, so the one being released changes
    // nothing.
    FRadioColonnes->OnClick = [this](QObject*) {
        if (FRadioColonnes->Checked()) {
            FUneColParMois = true;
            AutoriserDisposition();
        }
    };
    FRadioTableaux->OnClick = [this](QObject*) {
        if (FRadioTableaux->Checked()) {
            FUneColParMois = false;
            AutoriserDisposition();
        }
    };
    connect(FBoxCopies, &QComboBox::currentIndexChanged, this, [this](int k) {
        // An index of -1 means no selection, as when the box is emptied, and must not reach the
        // field.
        if (k >= 0)
            FCalParPage = k;
    });

    FGroupeMois = FCadre.AjouterMilieu("GroupBoxMoisAImprimer", 42);
    TQxSkinGroupBox* mois = FGroupeMois;
    const auto libelle = [mois](const char* nom, int32_t x, int32_t largeur) {
        auto* l = new QLabel(mois);
        l->setObjectName(QString::fromLatin1(nom));
        l->setGeometry(x, 19, largeur, 17);
        return l;
    };
    FLabelDu = libelle("LabelDu", 10, 40);
    FBoxDebut = new TQxbsSkinComboBox(mois);
    FBoxDebut->setObjectName(QStringLiteral("ComboBoxMoisDebut"));
    FBoxDebut->setGeometry(55, 17, 180, 17);
    FLabelAu = libelle("LabelAu", 265, 40);
    FBoxFin = new TQxbsSkinComboBox(mois);
    FBoxFin->setObjectName(QStringLiteral("ComboBoxMoisFin"));
    FBoxFin->setGeometry(310, 17, 180, 17);
    connect(FBoxDebut, &QComboBox::currentIndexChanged, this, [this](int n) {
        if (n < 0)
            return;
        // The new distance is worked out from the new start n and the old one, so FMoisDebut may
        // be overwritten only afterwards. The end list is then rebuilt, because its first row is
        // the start month.
        FMoisApres = MoisApresChangementCalendrierImp(n, FMoisDebut, FMoisApres);
        FMoisDebut = n;
        RemplirMoisFin();
    });
    // The row is itself the distance from the start month: with start 3 and row 2, the last month
    // printed is index 5.
    connect(FBoxFin, &QComboBox::currentIndexChanged, this, [this](int q) {
        if (q >= 0)
            FMoisApres = q;
    });

    TQxSkinGroupBox* contenu = FCadre.Contenu();
    // These three boxes receive their property key, default and field here, and the load and save
    // methods below name just the four other values.
    FCaseNumero = FCadre.Ajouter(contenu, "CheckBoxNumeroSemaine", 10, 18, "FicImpCalendrierImprimerNumeroSemaine",
                                 "BAvecNumeroSemaine", false, FNumeroSemaine);
    FCaseQuinzaine = FCadre.Ajouter(contenu, "CheckBoxQuinzaine", 10, 38,
                                    "FicImpCalendrierImprimerCouleurDesSemaines", "BAvecQuinzaine", false, FQuinzaine);
    FCaseQuinzaine->resize(300, 17);
    FCaseGrises = FCadre.Ajouter(contenu, "CheckBoxJoursFeriesGrises", 270, 18, "FicImpCalendrierJoursFeriesGrises",
                                 "BAvecJFGrises", false, FGrises);
    FTriangle = new QLabel(contenu);
    FTriangle->setObjectName(QStringLiteral("PanelTriangle"));
    FTriangle->setScaledContents(true);
    FTriangle->hide();

    // The size picked within these bounds becomes the report's PoliceTaille; the column layout may
    // still reduce it to fit its cells.
    Imprimante()->SetTailleFontMin(3);
    Imprimante()->SetTailleFontMax(20);
    Imprimante()->SetNumeroPageAffichage(true);
    Imprimante()->SetA_Titre(TraduireCle("FicImpCalendrierCalendrierScolaire"));
    Imprimante()->OnInitialiserLesParametres = [this](QObject*) { ImpressionSansEnteteNiPied(*Imprimante()); };
    // In black and white a triangle replaces the colour of the weeks, so the option's caption and
    // picture have to follow this button at once.
    Imprimante()->NoirEtBlancOnClickButton = [this](QObject*) { MontrerNoirEtBlanc(); };
}

TFicheImpCalendrier::~TFicheImpCalendrier() = default;

// Stored values are brought into range as they are read. The start month comes before the
// distance, whose limit depends on it. With nothing stored, start 0 and distance 11 cover the
// twelve months.
void TFicheImpCalendrier::ChargerOptionsFiche(TProprietes& proprietes)
{
    FUneColParMois = proprietes.LireBooleen("BUneColParMois", true);
    FMoisDebut = std::clamp(proprietes.LireEntier("IComboBoxMoisDebut", 0), 0, 11);
    FMoisApres = MoisApresBornesCalendrierImp(FMoisDebut, proprietes.LireEntier("IDeltaMoisDebutFin", 11));
    FCalParPage = std::clamp(proprietes.LireEntier("IComboBoxCalParPge", 0), 0, 3);
    TFicheImpLignesAvecOptions::ChargerOptionsFiche(proprietes);
}

// Nothing is written until the options have been read; otherwise the fields' initial values would
// replace the stored choices.
void TFicheImpCalendrier::EnregistrerOptionsFiche(TProprietes& proprietes)
{
    if (!OptionsLues())
        return;
    proprietes.Ajouter("BUneColParMois", ValeurBooleen(FUneColParMois));
    proprietes.Ajouter("IComboBoxMoisDebut", ValeurEntier(FMoisDebut));
    proprietes.Ajouter("IDeltaMoisDebutFin", ValeurEntier(FMoisApres));
    proprietes.Ajouter("IComboBoxCalParPge", ValeurEntier(FCalParPage));
    TFicheImpLignesAvecOptions::EnregistrerOptionsFiche(proprietes);
}

// Brings the controls into line with the loaded fields. The start list is filled before the end
// list, which depends on the start month.
void TFicheImpCalendrier::OptionsChargees()
{
    FCadre.Disposition()->SetCaption(QStringLiteral(" ") + TexteTraduit("WinImpressionDisposition") +
                                     QStringLiteral(" "));
    FRadioColonnes->SetCaption(TexteTraduit("FicImpCalendrierUneColonneParMois"));
    FRadioTableaux->SetCaption(TexteTraduit("FicImpCalendrierUnTableauParMois"));
    FLabelCopies->setText(TexteTraduit("FicImpCalendrierLabelNbCalendrierParPage"));
    FGroupeMois->SetCaption(QStringLiteral(" ") + TexteTraduit("FicImpCalendrierMoisAImprimer") + QStringLiteral(" "));
    FLabelDu->setText(TexteTraduit("WinConstde"));
    FLabelAu->setText(TexteTraduit("WinConstA"));
    MontrerNoirEtBlanc();
    AutoriserDisposition();

    const double premiere = DonneesCalendrierImpCourantes().Premiere;
    {
        // Refilling a combo box emits currentIndexChanged, and the handler would set FMoisDebut to
        // 0 before setCurrentIndex could use it. The inner block lets the signals through again
        // once the row is restored.
        const QSignalBlocker garde(FBoxDebut);
        FBoxDebut->Vider();
        for (int32_t k = 0; k < 12; ++k) {
            // k counts months from the school year's first day and not from January, so the label
            // needs the calendar year as well.
            const TMoisCalendrierImp m = MoisCalendrierImp(premiere, k);
            FBoxDebut->addItem(fic::Q(NomMoisCalendrierImp(m.Mois) + " " + std::to_string(m.Annee)));
        }
        FBoxDebut->setCurrentIndex(FMoisDebut);
    }
    RemplirMoisFin();
    const QSignalBlocker garde(FBoxCopies);
    FBoxCopies->setCurrentIndex(FCalParPage);
}

// Lists the months from FMoisDebut to the twelfth and selects row FMoisApres. The distance is
// bounded first: a start at 9 leaves rows 0 to 2, and a distance of 11 would have no row to
// select.
void TFicheImpCalendrier::RemplirMoisFin()
{
    const double premiere = DonneesCalendrierImpCourantes().Premiere;
    FMoisApres = MoisApresBornesCalendrierImp(FMoisDebut, FMoisApres);
    const QSignalBlocker garde(FBoxFin);
    FBoxFin->Vider();
    for (int32_t k = FMoisDebut; k < 12; ++k) {
        const TMoisCalendrierImp m = MoisCalendrierImp(premiere, k);
        FBoxFin->addItem(fic::Q(NomMoisCalendrierImp(m.Mois) + " " + std::to_string(m.Annee)));
    }
    FBoxFin->setCurrentIndex(FMoisApres);
}

// Makes the controls match FUneColParMois: copies per page and grey holidays go with the columns,
// week numbers and quinzaine marks with the tables.
void TFicheImpCalendrier::AutoriserDisposition()
{
    // A size list without a selection has index -1; the report then keeps the size it had.
    if (Imprimante()->ListeTailles->currentIndex() >= 0)
        Rapport().PoliceTaille = Imprimante()->TailleFont();
    // Checked without notification, because the OnClick of these same buttons calls this method.
    FRadioColonnes->CocherSansNotification(FUneColParMois);
    FRadioTableaux->CocherSansNotification(!FUneColParMois);
    FLabelCopies->setEnabled(FUneColParMois);
    FBoxCopies->setEnabled(FUneColParMois);
    FCaseGrises->setEnabled(FUneColParMois);
    FCaseQuinzaine->setEnabled(!FUneColParMois);
    FCaseNumero->setEnabled(!FUneColParMois);
}

// Adapts the quinzaine option to the printing mode: caption, triangle picture and its place. It
// serves both the first display and the clicks on the black and white button.
void TFicheImpCalendrier::MontrerNoirEtBlanc()
{
    const bool noir = Imprimante()->ImprimerNoirEtBlanc();
    FTriangle->setPixmap(QPixmap::fromImage(ChargerImageRessource(
        TClasseGraphique::Png, noir ? "ImpTriangleNoirGdFormat" : "ImpTriangleGrisGdFormat")));
    FCaseQuinzaine->SetCaption(TexteTraduit(noir ? "FicImpCalendrierImprimerTriangle"
                                                 : "FicImpCalendrierImprimerCouleurDesSemaines"));
    // Right of the box's text, a third of its height lower than its top.
    const QRect boite = FCaseQuinzaine->geometry();
    // Measured after the caption has changed, as the two texts can differ in length. In a box 300
    // wide, a text of 200 puts the triangle at 224, while one of 290 would give 314 and is held at
    // 300.
    const int32_t texte = FCaseQuinzaine->fontMetrics().horizontalAdvance(FCaseQuinzaine->Caption()) + 24;
    FTriangle->setGeometry(boite.left() + std::min(texte, boite.width()), boite.top() + boite.height() / 3, 10,
                           boite.height());
    FTriangle->setVisible(noir);
}

// Prepares the report for the chosen layout. LignesFixes reserves the title's lines, one with the
// page header and two without, and DessinerTableaux reads it back to place the title.
void TFicheImpCalendrier::PreparerImpression()
{
    TQRVCLReport& r = Rapport();
    r.LignesFixes = Imprimante()->EnteteAffichage() ? 1 : 2;
    r.CoeffHauteurLigne = FUneColParMois ? 1.3 : 1.5;
    r.ImprimeNomBaseEnTete = false;
    if (Imprimante()->ListeTailles->currentIndex() >= 0)
        r.PoliceTaille = Imprimante()->TailleFont();
}

// Takes the current data for this run and lays the chosen months out as one row. The drawing
// methods read FDonnees beside that row, so the two have to be renewed together.
std::vector<TLigneCalendrierImp> TFicheImpCalendrier::DisposerLignes(uint32_t)
{
    FDonnees = DonneesCalendrierImpCourantes();
    return {LigneCalendrierImp(FDonnees, FMoisDebut, FMoisApres)};
}

// One column of weight 1 takes the whole printable width, since Dessiner shares out the page
// itself. The callback holds this, so the form must live as long as the band can call it.
void TFicheImpCalendrier::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    AjouterColonnes(bande, LargeursPonderees(Rapport().LargeurImprimable, {1}),
                    std::bind_front(&TFicheImpCalendrier::Dessiner, this));
}

void TFicheImpCalendrier::Dessiner(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne,
                                   size_t, const TEtatLigne& etat)
{
    // Painting happens on the first data row only, because that one drawing covers the page.
    if (!etat.PremiereLigneDonnees || FCourante == nullptr)
        return;
    const TQRVCLReport& r = Rapport();
    QRect titre = rect, page = rect;
    bande.RectLignes(titre, 0, int32_t(r.LignesFixes) - 1);
    bande.RectLignes(page, int32_t(ligne), int32_t(r.LignesFixes + r.LignesParPage) - 1);
    if (FUneColParMois)
        DessinerColonnes(bande, canevas, titre, page);
    else
        DessinerTableaux(bande, canevas, titre, page);
}

// A lone calendar has its title in the fixed lines at the top. With several copies that place
// stays empty and each copy carries its own title.
void TFicheImpCalendrier::DessinerColonnes(TQRVCLBande& bande, QPainter& canevas, const QRect& titre,
                                           const QRect& page)
{
    const int32_t copies = FCalParPage + 1;
    if (copies == 1) {
        fic::Taille(canevas, Rapport().PoliceTaille + 1, true);
        bande.AppliquerPolice(canevas, clBlack, true, false);
        TQRVCLBande::EcrireTexte(canevas, titre, fic::Q(TitreCalendrierImp(FDonnees.Premiere)),
                                 FormatTexteBande::Centre | FormatTexteBande::Haut | FormatTexteBande::LigneSeule,
                                 true, QStringLiteral("."));
    }
    for (const TRectCalendrierImp& c : CopiesCalendrierImp(copies, Rapport().Paysage(), fic::Rect(page)))
        DessinerCopie(bande, canevas, fic::Rect(c), copies > 1);
}

// Paints one calendar as a grid: months across, then a heading row and JoursMax day rows, after a
// title row if asked for. Without months, or with cells of less than a pixel, it paints nothing.
void TFicheImpCalendrier::DessinerCopie(TQRVCLBande& bande, QPainter& canevas, const QRect& copie, bool avecTitre)
{
    namespace F = FormatTexteBande;
    const TLigneCalendrierImp& l = *FCourante;
    const int32_t m = l.NombreMois, D = l.JoursMax;
    if (m <= 0)
        return;
    const int32_t largeur = copie.width() / m;
    // With 31 days and a title, 33 rows share the height: 660 pixels give 20 each. The division is
    // whole, so a remainder stays blank at the bottom, as it does on the right for the columns.
    const int32_t hauteur = copie.height() / (D + 1 + (avecTitre ? 1 : 0));
    if (largeur <= 0 || hauteur <= 0)
        return;
    const int32_t taille = Rapport().PoliceTaille;
    const size_t nom = std::max(FDonnees.NomQ1.size(), FDonnees.NomQ2.size());
    // A sample text for the width test: a day label followed by as many W as the longer quinzaine
    // name is long, W being a wide letter in usual fonts.
    const QString mesure = QStringLiteral("SAM.00") + QString(qsizetype(nom), QLatin1Char('W'));
    fic::Taille(canevas, taille, false);
    int32_t points = taille;
    // The size drops a point at a time until the row leaves 6 pixels around the text and the
    // sample fits the column, or until 4 points. fontMetrics follows the painter's font, so Taille
    // has to be called before each new test.
    while (points > 4 && (hauteur < canevas.fontMetrics().height() + 6 ||
                          canevas.fontMetrics().horizontalAdvance(mesure) > largeur)) {
        --points;
        fic::Taille(canevas, points, false);
    }
    FTailleColonnes = points;
    int32_t y = copie.top();
    if (avecTitre) {
        fic::Taille(canevas, points + 1, true);
        fic::Ecrire(bande, canevas, QRect(copie.left(), y, copie.width(), hauteur),
                    fic::Q(TitreCalendrierImp(FDonnees.Premiere)), F::Centre, true);
        y += hauteur;
    }
    const QString marque = QString::fromLatin1(MarqueQuinzaineCalendrierImp);
    for (int32_t rangee = 0; rangee <= D; ++rangee)
        for (int32_t k = 0; k < m; ++k) {
            const QRect cellule(copie.left() + k * largeur, y + rangee * hauteur, largeur, hauteur);
            // Row 0 holds the month headings and the following rows the days. A cell without text
            // gets neither background nor border, which leaves a gap in the grid.
            const QString texte = fic::Q(rangee == 0 ? l.Textes[size_t(k)] : l.Texte(rangee, k));
            if (texte.isEmpty())
                continue;
            // The mark splits the text: the part before it goes to the left, the quinzaine name
            // after it to the right. A name other than NomQ1 takes the colour of Q2.
            const qsizetype position = texte.indexOf(marque);
            fic::Taille(canevas, points, rangee == 0);
            if (position >= 0) {
                const QString quinzaine = texte.mid(position + marque.size());
                bande.PeindreFond(canevas, cellule,
                                  fic::Couleur(quinzaine == fic::Q(FDonnees.NomQ1) ? FDonnees.CouleurQ1
                                                                                   : FDonnees.CouleurQ2),
                                  true);
                fic::Ecrire(bande, canevas, cellule, quinzaine, F::Droite, false);
                fic::Ecrire(bande, canevas, cellule, texte.left(position), F::Gauche, false);
            } else {
                // A cell without the mark is grey when it is a heading; a day needs the grey
                // option as well.
                if (rangee == 0 || FGrises)
                    bande.PeindreFond(canevas, cellule, clSilver, true);
                fic::Ecrire(bande, canevas, cellule, texte, rangee == 0 ? F::Centre : F::Gauche, rangee == 0);
            }
            // The borders come last, as the background would cover them.
            TQRVCLBande::TracerBordures(canevas, cellule, BorduresBande::Toutes, clBlack);
        }
}

// Writes the title, then paints one table per chosen month in the place TableauCalendrierImp gives
// for its rank.
void TFicheImpCalendrier::DessinerTableaux(TQRVCLBande& bande, QPainter& canevas, const QRect& titre,
                                           const QRect& page)
{
    namespace F = FormatTexteBande;
    // PreparerImpression leaves a single fixed line when the page header is shown; the title then
    // goes to the left instead of the centre.
    const bool entete = Rapport().LignesFixes == 1;
    fic::Taille(canevas, Rapport().PoliceTaille + 1, true);
    bande.AppliquerPolice(canevas, clBlack, true, false);
    TQRVCLBande::EcrireTexte(canevas, titre, fic::Q(TitreCalendrierImp(FDonnees.Premiere)),
                             (entete ? F::Gauche : F::Centre) | F::Haut | F::LigneSeule, true, QStringLiteral("."));
    // The month name, the quinzaine row and 7 days make 9 rows, and the week numbers add a tenth.
    // DessinerTableau divides the height by this count, so it has to match the rows drawn there.
    const int32_t lignes = FNumeroSemaine ? 10 : 9;
    for (int32_t rang = 0; rang < FCourante->NombreMois; ++rang)
        DessinerTableau(bande, canevas,
                        fic::Rect(TableauCalendrierImp(rang, lignes, Rapport().Paysage(), fic::Rect(page))), lignes,
                        rang);
}

// Paints one month in 7 columns, a label and six weeks, with a row for each weekday. Six weeks
// cover the widest case: 31 days that begin on the last weekday split into 1 + 28 + 2.
void TFicheImpCalendrier::DessinerTableau(TQRVCLBande& bande, QPainter& canevas, const QRect& tableau,
                                          int32_t lignes, int32_t rang)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    const TLigneCalendrierImp& l = *FCourante;
    const TDonneesCalendrierImp& d = FDonnees;
    const TMoisCalendrierImp mois = MoisCalendrierImp(d.Premiere, l.PremierMois + rang);
    const int32_t largeur = tableau.width() / 7, hauteur = tableau.height() / lignes;
    if (largeur <= 0 || hauteur <= 0)
        return;
    const int32_t taille = Rapport().PoliceTaille;
    const bool noir = NoirEtBlanc();
    const double debut = DebutTableauCalendrierImp(d, mois.Annee, mois.Mois);
    // Rows count from 0 and columns from 1, column 1 being the labels. colonnes widens the cell,
    // as for the month name across all 7.
    const auto cellule = [&](int32_t rangee, int32_t colonne, int32_t colonnes = 1) {
        return QRect(tableau.left() + (colonne - 1) * largeur, tableau.top() + rangee * hauteur, colonnes * largeur,
                     hauteur);
    };
    const auto entete = [&](const QRect& c, const QString& texte, bool gras, int32_t points, uint8_t bords) {
        bande.PeindreFond(canevas, c, clSilver, true);
        fic::Taille(canevas, points, gras);
        fic::Ecrire(bande, canevas, c, texte, F::Centre, gras);
        TQRVCLBande::TracerBordures(canevas, c, bords, clBlack);
    };
    // rangee moves down as rows are painted, so the optional week row shifts those below it by
    // itself.
    int32_t rangee = 0;
    // The headings form one block: the month name has no bottom border, the week numbers have only
    // their sides, and the quinzaine row closes it.
    entete(cellule(rangee++, 1, 7), fic::Q(NomMoisCalendrierImp(mois.Mois)), true, taille,
           B::Haut | B::Droite | B::Gauche);
    if (FNumeroSemaine) {
        entete(cellule(rangee, 1), TexteTraduit("FicImpCalendrierNoSem"), false, taille - 1, B::Droite | B::Gauche);
        for (int32_t j = 2; j <= 7; ++j) {
            // Column j lies j - 2 weeks after debut: j = 4 gives debut + 14. Comparing with
            // Derniere + 1 keeps the whole last day inside. A column outside the year keeps its
            // grey cell, without a number.
            const double semaine = debut + (j - 2) * 7;
            const bool dans = semaine >= d.Premiere && semaine < d.Derniere + 1;
            entete(cellule(rangee, j), dans ? QString::number(SemaineCalendrierImp(d, semaine)) : QString(), false,
                   taille - 1, B::Droite | B::Gauche);
        }
        ++rangee;
    }
    entete(cellule(rangee, 1), TexteTraduit("FicImpCalendrierAbrevQuinzaine"), false, taille - 1,
           B::Droite | B::Bas | B::Gauche);
    for (int32_t j = 2; j <= 7; ++j)
        entete(cellule(rangee, j), fic::Q(QuinzaineColonneCalendrierImp(l, d, debut + (j - 2) * 7)), false,
               taille - 1, B::Droite | B::Bas | B::Gauche);
    ++rangee;

    // Loaded only when triangles are wanted. The null image means none, and the test before
    // drawing also covers an image that could not be loaded.
    const QImage triangle = noir && FQuinzaine ? ChargerImageRessource(TClasseGraphique::Png, "ImpTriangleNoir")
                                               : QImage();
    // r counts the weekdays from 1, while JoursOuverts and NomJourDeRang count from 0. The label
    // of a day that is not open is grey.
    for (int32_t r = 1; r <= 7; ++r, ++rangee) {
        const QRect jour = cellule(rangee, 1);
        bande.PeindreFond(canevas, jour, d.JoursOuverts[size_t(r - 1)] ? clWhite : clSilver, true);
        fic::Taille(canevas, taille - 1, true);
        fic::Ecrire(bande, canevas, jour, fic::Q(" " + NomJourDeRang(r - 1, false)), F::Gauche, true);
        TQRVCLBande::TracerBordures(canevas, jour, B::Toutes, clBlack);
        for (int32_t j = 2; j <= 7; ++j) {
            // The last two arguments exclude each other: the quinzaine shows as a background in
            // colour, as a triangle in black and white, and not at all when the option is off.
            const TCaseCalendrierImp c =
                CaseCalendrierImp(l, d, mois.Annee, mois.Mois, r, j, FQuinzaine && !noir, FQuinzaine && noir);
            const QRect zone = cellule(rangee, j);
            // Day 0 means that the cell shows no day: it stays white and without a number,
            // whatever Fond says.
            const TColor fond = c.Jour == 0                           ? clWhite
                                : c.Fond == FondCalendrierImp::Argent ? clSilver
                                : c.Fond == FondCalendrierImp::Q1     ? fic::Couleur(d.CouleurQ1)
                                : c.Fond == FondCalendrierImp::Q2     ? fic::Couleur(d.CouleurQ2)
                                                                      : clWhite;
            bande.PeindreFond(canevas, zone, fond, true);
            if (c.Jour != 0) {
                fic::Taille(canevas, taille, false);
                fic::Ecrire(bande, canevas, zone, QString::number(c.Jour), F::Centre, false);
            }
            if (c.Triangle != TriangleCalendrierImp::Aucun && !triangle.isNull()) {
                // Whole divisions make the side a fifth of the row plus the remainder. A row of 30
                // gives a side of 30 - 4 * 6 = 6 and a margin of 5; a row of 24 gives 24 - 4 * 4 =
                // 8 and 4.
                const int32_t s = hauteur, cote = s - 4 * (s / 5), marge = s / 6;
                // right() and bottom() are the last pixels inside, hence the + 1. With side 6 and
                // margin 5, a right-hand triangle starts 11 pixels before the cell's edge.
                const int32_t x = c.Triangle == TriangleCalendrierImp::Gauche ? zone.left() + marge
                                                                               : zone.right() + 1 - marge - cote;
                canevas.drawImage(QRect(x, zone.bottom() + 1 - marge - cote, cote, cote), triangle);
            }
            TQRVCLBande::TracerBordures(canevas, zone, c.Bords, clBlack);
        }
    }
}

// Registers the form under the name by which the print commands ask for it, so it has to run
// before they do. The factory ignores the definition it receives and builds a new form on each
// call.
void InscrireFicheImpCalendrier()
{
    InscrireFabriqueImpression("TFicheImpCalendrier",
                               [](const TDefFormImpression&) { return std::make_unique<TFicheImpCalendrier>(); });
}
