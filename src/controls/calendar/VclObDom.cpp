/*
 * Stacks several week selectors with a group of command buttons, a calendar list and small
 * information and copy buttons, and turns clicks on the buttons into new weeks for the current
 * selector. The panel keeps the shared settings in its own fields and passes them on, so that
 * selectors rebuilt by CreerDomaines start with them. In OdNormal a change opens an edition, which
 * disables the other windows and lasts until Valider or Annuler reaches FinEdition; the other
 * modes change the weeks without one. Disposer sizes the outer panels, then DisposerDomaines and
 * DisposerCommandes share out the room inside. Selectors are numbered from 1, buttons from 0.
 */
#include "controls/calendar/VclObDom.h"

#include "controls/edits/Saisies.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"

#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

namespace objet_domaine {

using D = TypeDomaineHebdomadaire;

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// One week in `pas` from the first week of the set, among the weeks of the set.
D UneSemaineSur(const D& d, int32_t pas)
{
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(d);
    // The result stays empty for an empty set, whose first week is 0, and for a step of zero or
    // less, which would never end the loop.
    D resultat{};
    if (premiere == 0 || pas <= 0)
        return resultat;
    // The step counts calendar weeks, not members of the set. From {3, 4, 6, 7} in steps of 2 the
    // loop visits 3, 5, 7 and so on, and keeps {3, 7}, as 5 is not in the set.
    for (int32_t w = premiere; w <= 52; w += pas)
        if (d.Contient(w))
            resultat.Inclure(w);
    return resultat;
}

// The colour is kept in the button's palette, and TopMinuterie reads it back from there to know
// which colour is showing.
void CouleurTexte(QToolButton* bouton, const QColor& couleur)
{
    QPalette p = bouton->palette();
    p.setColor(QPalette::ButtonText, couleur);
    bouton->setPalette(p);
}

// Glyph `indice` of a strip of `nombre` side by side; the colour of its bottom-left pixel is transparent, as in
// every button glyph of the program.
QImage Glyphe(const QImage& bande, int32_t nombre, int32_t indice)
{
    // Whole division: a strip 64 wide holding 4 glyphs gives 16 pixels each, and glyph 1 is cut
    // from x 16 to 31. The caller makes sure that the strip has at least one pixel per glyph.
    const int32_t largeur = bande.width() / nombre;
    QImage glyphe = bande.copy(indice * largeur, 0, largeur, bande.height()).convertToFormat(QImage::Format_ARGB32);
    // Must come before the corner pixel is read, which a null image does not have.
    if (glyphe.isNull())
        return glyphe;
    // Only the colour bits are compared, so the alpha of the source does not matter. Other pixels
    // of exactly this colour, inside the drawing too, become transparent as well.
    const QRgb transparente = glyphe.pixel(0, glyphe.height() - 1) & 0xFFFFFFu;
    for (int y = 0; y < glyphe.height(); ++y) {
        // The cast to QRgb holds because the copy was converted to ARGB32, with one 32 bit value
        // per pixel.
        auto* ligne = reinterpret_cast<QRgb*>(glyphe.scanLine(y));
        for (int x = 0; x < glyphe.width(); ++x)
            if ((ligne[x] & 0xFFFFFFu) == transparente)
                ligne[x] = 0;
    }
    return glyphe;
}

// Shows the picture's first glyph, and its second on the disabled button when it has one. False, and nothing
// changed, when the picture is missing.
bool MontrerImage(QToolButton* bouton, const char* nom, int32_t nombre)
{
    QImage bande;
    if (!LireImageRessource(TClasseGraphique::Bitmap, nom, bande) || bande.width() < nombre)
        return false;
    const QImage normal = Glyphe(bande, nombre, 0);
    QIcon icone(QPixmap::fromImage(normal));
    // nombre must be the true number of glyphs in the strip, as it sets the width of each cut,
    // even though just the first two are used.
    if (nombre >= 2)
        icone.addPixmap(QPixmap::fromImage(Glyphe(bande, nombre, 1)), QIcon::Disabled);
    bouton->setIcon(icone);
    // At its own size: the style's 16 x 16 would shrink the wider week pictures.
    bouton->setIconSize(normal.size());
    return true;
}

// Pictures of the definition mode, by button; none for button 2, which is hidden there.
constexpr const char* ImagesDefinition[TObjetDomaine::NombreBoutons] = {"BTOUT", "BRIEN", "", "B1SUR2", "B1SUR3",
                                                                         "B1SUR4"};
// What a button shows there when its picture is missing.
constexpr const char* ClesDefinition[TObjetDomaine::NombreBoutons] = {
    "VclObDomToutes", "VclObDomAucune", "", "VclObDomUneSur2", "VclObDomUneSur3", "VclObDomUneSur4"};

// The calendar list's rows: the owner's drawing, else the row filled and its text 2 pixels from the left.
class DelegueCalendriers : public QStyledItemDelegate {
public:
    // Being a child of the list, the delegate is deleted with it. Both pointers are borrowed.
    DelegueCalendriers(TObjetDomaine* panneau, QComboBox* liste)
        : QStyledItemDelegate(liste), FPanneau(panneau), FListe(liste)
    {
    }
    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool choisi = option.state & QStyle::State_Selected;
        // The handler is looked up at each paint, so it may be set at any time after construction.
        // It then has the whole row to draw, background and selection included.
        if (FPanneau->SurDrawItemCalendrier) {
            FPanneau->SurDrawItemCalendrier(FListe, *peintre, index.row(), option.rect, choisi);
            return;
        }
        peintre->fillRect(option.rect, option.palette.color(choisi ? QPalette::Highlight : QPalette::Base));
        peintre->setPen(option.palette.color(choisi ? QPalette::HighlightedText : QPalette::Text));
        peintre->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
    }

private:
    TObjetDomaine* FPanneau;
    QComboBox* FListe;
};

} // namespace objet_domaine


// The order of construction matters: AppliquerMode writes on the buttons and lays them out, so the
// panels and buttons must exist first, and the selectors are created after that. EtatBoutons comes
// last, when it is known that no selector is current.
TObjetDomaine::TObjetDomaine(QWidget* parent)
    : TVokCustomPanel(parent), TEtendueAnnee(TFinEtendue::FinDeSemaine)
{
    // Entry i holds the weeks of button i, in the same order as the labels just below. Entry 1 is
    // empty on purpose: button 1 clears the choice, and other methods test for that index.
    FSemainesBoutons = {TypeDomaineHebdomadaire::Toutes(), TypeDomaineHebdomadaire{}, TypeDomaineHebdomadaire::DeA(1, 13), TypeDomaineHebdomadaire::DeA(14, 26), TypeDomaineHebdomadaire::DeA(26, 39), TypeDomaineHebdomadaire::DeA(40, 52)};
    for (const char* cle : {"VclObDomPeriode1", "VclObDomVide", "VclObDomPeriode2", "VclObDomPeriode3",
                            "VclObDomPeriode4", "VclObDomPeriode5"})
        FLibellesBoutons << objet_domaine::Q(TraduireCle(cle));

    FPanneauDomaines = new TVokPanel(this);
    FPanneauDomaines->SetBevelOuter(TBevelCut::bvNone);
    FPanneauCommandes = new TVokPanel(this);
    FPanneauCommandes->SetBevelOuter(TBevelCut::bvNone);

    FPanneauCalendrier = new TVokPanel(FPanneauCommandes);
    FPanneauCalendrier->SetBevelOuter(TBevelCut::bvNone);
    FLibelleCalendrier = new TGraphicPanel(FPanneauCalendrier);
    FLibelleCalendrier->SetBevelOuter(TBevelCut::bvNone);
    FLibelleCalendrier->SetAlignment(TAlignment::taLeftJustify);
    FLibelleCalendrier->SetCaption(objet_domaine::Q(TraduireCle("vclobdomC") + " "));
    FLibelleCalendrier->setFont(QFont(QStringLiteral("Arial"), 8));
    // Double clicks on the label and the list reach the panel through eventFilter.
    FLibelleCalendrier->installEventFilter(this);
    FListeCalendriers = new QComboBox(FPanneauCalendrier);
    FListeCalendriers->setMaxVisibleItems(8);
    FListeCalendriers->setItemDelegate(new objet_domaine::DelegueCalendriers(this, FListeCalendriers));
    FListeCalendriers->installEventFilter(this);
    // Qt sends activated when the user picks a row, even the same one again, and
    // currentIndexChanged for a new index, also when code sets it. The two handlers therefore
    // serve different needs, and methods setting the index by code block the signals.
    connect(FListeCalendriers, &QComboBox::activated, this, [this](int) {
        if (SurClickCalendrier)
            SurClickCalendrier(FListeCalendriers);
    });
    connect(FListeCalendriers, &QComboBox::currentIndexChanged, this, [this](int index) {
        FItemIndexCalendriers = index;
        if (SurChangeCalendrier)
            SurChangeCalendrier(this, index);
    });
    FBoutonCalendrier2 = new QPushButton(QStringLiteral("..."), FPanneauCalendrier);
    connect(FBoutonCalendrier2, &QPushButton::clicked, this, [this] {
        if (SurClickBoutonCalendrier2)
            SurClickBoutonCalendrier2(this);
    });

    FPanneauBoutons = new TVokPanel(FPanneauCommandes);
    FPanneauBoutons->SetBevelOuter(TBevelCut::bvNone);
    QFont arial8Gras(QStringLiteral("Arial"), 8);
    arial8Gras.setBold(true);
    QFont systeme(QStringLiteral("Arial"), 10);
    systeme.setBold(true);
    for (int32_t i = 0; i < NombreBoutons; ++i) {
        auto* b = new QToolButton(FPanneauBoutons);
        b->setFont(arial8Gras);
        b->setAutoRaise(false);
        // A click is sent as one number: 0 to 5 for the button itself, 6 to 11 for its plus and 12
        // to 17 for its minus. AppliquerBouton splits it again, so the three ranges must stay in
        // step with it.
        connect(b, &QToolButton::clicked, this, [this, i] { AppliquerBouton(i); });
        FBoutons[static_cast<size_t>(i)] = b;
        auto* plus = new QPushButton(FPanneauBoutons);
        auto* moins = new QPushButton(FPanneauBoutons);
        for (QPushButton* pm : {plus, moins}) {
            pm->setFont(systeme);
            // A click on plus or minus leaves the keyboard focus where it was.
            pm->setFocusPolicy(Qt::NoFocus);
        }
        connect(plus, &QPushButton::clicked, this, [this, i] { AppliquerBouton(i + 6); });
        connect(moins, &QPushButton::clicked, this, [this, i] { AppliquerBouton(i + 12); });
        FPlus[static_cast<size_t>(i)] = plus;
        FMoins[static_cast<size_t>(i)] = moins;
    }

    FPanneauValidation = new TVokPanel(FPanneauCommandes);
    FPanneauValidation->SetBevelOuter(TBevelCut::bvNone);
    FAnnuler = new QToolButton(FPanneauValidation);
    FAnnuler->setText(objet_domaine::Q(TraduireCle("vclobdomAn")));
    FValider = new QToolButton(FPanneauValidation);
    FValider->setText(objet_domaine::Q(TraduireCle("vclobdomVa")));
    for (QToolButton* b : {FAnnuler, FValider})
        b->setFont(QFont(QStringLiteral("Arial"), 7));
    connect(FAnnuler, &QToolButton::clicked, this, [this] { Annuler(); });
    connect(FValider, &QToolButton::clicked, this, [this] { Valider(); });

    FPanneauPetitsBoutons = new TVokPanel(this);
    FPanneauPetitsBoutons->SetBevelOuter(TBevelCut::bvNone);
    FInfo = new QToolButton(FPanneauPetitsBoutons);
    FCopie = new QToolButton(FPanneauPetitsBoutons);
    // Without its picture the button shows a character, so it stays recognisable.
    if (!objet_domaine::MontrerImage(FInfo, "BINFOS", 4))
        FInfo->setText(QStringLiteral("i"));
    if (!objet_domaine::MontrerImage(FCopie, "FLDX415", 4))
        FCopie->setText(QStringLiteral("\u2193"));
    FInfo->setToolTip(objet_domaine::Q(TraduireCle("VclObDomInformations")));
    FCopie->setToolTip(objet_domaine::Q(TraduireCle("VclObDomCopier")));
    connect(FInfo, &QToolButton::clicked, this, [this] {
        if (SurClickInfoDomaine)
            SurClickInfoDomaine(this);
    });
    connect(FCopie, &QToolButton::clicked, this, [this] { Copier(); });

    FMinuterie = new QTimer(this);
    FMinuterie->setInterval(IntervalleClignotement);
    connect(FMinuterie, &QTimer::timeout, this, [this] { TopMinuterie(); });

    AppliquerMode();
    SetNombreDomaines(5);
    EtatBoutons();
}

// This body runs before Qt deletes the child widgets, so FinEdition can still use the timer and
// the two buttons.
TObjetDomaine::~TObjetDomaine()
{
    // An edition left open gives the other windows back.
    if (FEdition)
        FinEdition();
}

// --- Selectors ---------------------------------------------------------------------------------------

TCustomDomaine* TObjetDomaine::Domaine(int32_t n) const
{
    // Numbers outside 1 to the count give a null pointer, which callers use as the test for a
    // missing selector.
    return n >= 1 && n <= NombreDomaines() ? FDomaines[static_cast<size_t>(n - 1)] : nullptr;
}

int32_t TObjetDomaine::NumeroDe(const TCustomDomaine* d) const
{
    // A selector not in the list gives 0, a number that no selector has.
    for (size_t i = 0; i < FDomaines.size(); ++i)
        if (FDomaines[i] == d)
            return static_cast<int32_t>(i + 1);
    return 0;
}

void TObjetDomaine::SetNombreDomaines(int32_t n)
{
    if (n <= 0 || n == NombreDomaines())
        return;
    // The current selector is released while it still exists. The pointer is then cleared
    // separately, because the call returns at once when the index is already -1, while
    // AvantModification may have set a current selector without touching the index.
    SetItemIndexDomaines(-1);
    FDomaineCourant = nullptr;
    for (TCustomDomaine* d : FDomaines)
        delete d;
    FDomaines.clear();
    // The new selectors get the settings held by the panel, but the weeks chosen in the old ones
    // are gone.
    CreerDomaines(n);
    Disposer();
}

// Appends n selectors to the list, which must be empty for their numbers to start at 1. A new
// setting shared by the selectors has to be passed here as well as in its setter, or rebuilt
// selectors would lose it.
void TObjetDomaine::CreerDomaines(int32_t n)
{
    for (int32_t i = 1; i <= n; ++i) {
        auto* d = new TCustomDomaine(FPanneauDomaines);
        d->SetColor(FPanneauDomaines->Color());
        d->SetFontLibelle(font());
        d->SetFontValeur(font());
        d->SetCellHint(FCellHint);
        d->SetAlignment(TAlignment::taLeftJustify);
        d->SetLeftDomaine(FLeftDomaines);
        d->SetAfficherTotal(FAfficherTotal);
        d->SetSur1Chiffre(FSur1Chiffre);
        d->SetFeriesSurCroixSouples(FFeriesSurCroixSouples);
        d->SetSemainesCalendaires(FSemainesCalendaires);
        d->SetAvecCouleursParametrables(FAvecCouleursParametrables);
        // The first day goes in before the number of weeks, the same order as in EtendueChangee.
        d->FixerDatePremierJour(FPremierJour);
        d->SetNombreSemaines(FNombreSemaines);
        d->SetBevelInner(FDomaineBevelInner);
        d->SetBevelOuter(FDomaineBevelOuter);
        d->SetEncadreNombreSemaines(FEncadreNombreSemaines);
        d->SetLibelleEditable(FOptionDomaine == TypeOptionDomaine::OdDefinition);
        // Only selector 1 carries the band of months. It is laid out lowest, so the band serves
        // the whole stack.
        if (i == 1) {
            d->SetInfosMois(FInfosMois);
            d->SetFontInfosMois(FPanneauDomaines->font());
            d->SetCouleurFondMois(FCouleurFondMois);
        }
        // The number is looked up at the time of the click. Capturing d is sound, as the function
        // belongs to that same selector and goes with it.
        d->OnClick = [this, d](QObject*) { SetItemIndexDomaines(NumeroDe(d)); };
        d->SurAccederInfoFantome = [this](TCustomDomaine*, int32_t c) {
            return SurAccederInfoFantome ? SurAccederInfoFantome(this, c) : std::string();
        };
        d->SurCelluleMouseMove = [this](TCustomDomaine*, int32_t c) {
            if (SurCelluleMouseMove)
                SurCelluleMouseMove(this, c);
        };
        d->SurCouleurCelluleActive = [this, d](QObject*, int32_t c) {
            return SurCouleurCelluleActive ? SurCouleurCelluleActive(this, c) : d->CouleurSelection();
        };
        // Without a handler all selectors take the inert colour of selector 1, so the stack looks
        // alike even if their own colours differ. The active colour above falls back on the
        // selector's own instead.
        d->SurCouleurCelluleInerte = [this, d](QObject*, int32_t c) {
            TCustomDomaine* premier = Domaine(1);
            return SurCouleurCelluleInerte ? SurCouleurCelluleInerte(this, c)
                                           : (premier != nullptr ? premier : d)->CouleurInerte();
        };
        d->SurPreModificationDomaine = [this, d](QObject*) { AvantModification(d); };
        d->SurPostModificationDomaine = [this, d](QObject*) { ApresModification(d); };
        d->SurSaisieValeurHorsInterval = [this, d](QObject*) {
            if (SurSaisieValeurHorsInterval)
                SurSaisieValeurHorsInterval(this, NumeroDe(d));
        };
        d->SurModificationLibelle = [this](QObject*) { LibelleModifie(); };
        // A child widget added to a parent already on screen stays hidden in Qt until it is shown.
        d->show();
        FDomaines.push_back(d);
    }
}

void TObjetDomaine::SetItemIndexDomaines(int32_t n)
{
    // Choosing the index already stored does nothing, even when no selector is current any more,
    // as after FinEdition.
    if (n == FItemIndexDomaines)
        return;
    if (n > 0) {
        TCustomDomaine* d = Domaine(n);
        // A disabled selector, or one without a week to edit, cannot become current.
        if (d == nullptr || !d->isEnabled() || d->SemainesActives().EstVide())
            return;
    }
    // Reached only once the new selector has been accepted, so a refused number leaves the old one
    // current and marked.
    if (FDomaineCourant != nullptr)
        FDomaineCourant->FixerCourant(false);
    FItemIndexDomaines = n;
    FDomaineCourant = nullptr;
    if (n > 0) {
        FDomaineCourant = Domaine(n);
        FDomaineCourant->FixerCourant(true);
        // The setting is handed over again each time a selector becomes current.
        FDomaineCourant->SetAvecCouleursParametrables(FAvecCouleursParametrables);
    }
    EtatBoutons();
}

void TObjetDomaine::SetLibelleDomaines(const QStringList& l)
{
    // Only stored here; DisposerDomaines puts the labels on the selectors. With fewer labels than
    // selectors, the remaining ones keep the label they have.
    FLibelleDomaines = l;
    DisposerDomaines();
}

void TObjetDomaine::LibelleModifie()
{
    // The list is read back from the selectors, since the next layout writes it onto them again
    // and would otherwise undo what was just typed.
    FLibelleDomaines.clear();
    for (TCustomDomaine* d : FDomaines)
        FLibelleDomaines << objet_domaine::Q(d->Libelle());
    Notifier(SurModificationLibelle);
}

void TObjetDomaine::EtatBoutons()
{
    for (int32_t i = 0; i < NombreBoutons; ++i) {
        // A button needs a current selector and some weeks to apply. Button 1 has no weeks and is
        // let through by the last test, but its plus and minus stay disabled, as adding or
        // removing nothing has no effect.
        const bool actif = (FDomaineCourant != nullptr && !FSemainesBoutons[static_cast<size_t>(i)].EstVide()) || i == 1;
        FBoutons[static_cast<size_t>(i)]->setEnabled(actif);
        FPlus[static_cast<size_t>(i)]->setEnabled(actif && i != 1);
        FMoins[static_cast<size_t>(i)]->setEnabled(actif && i != 1);
    }
}

// --- Settings handed to the selectors ------------------------------------------------------------------

void TObjetDomaine::SetOptionDomaine(TypeOptionDomaine o)
{
    if (o == FOptionDomaine)
        return;
    FOptionDomaine = o;
    for (TCustomDomaine* d : FDomaines)
        d->SetLibelleEditable(o == TypeOptionDomaine::OdDefinition);
    // The faces of the buttons change first; Disposer then lays out all panels, as the mode also
    // decides which of them show.
    AppliquerMode();
    Disposer();
}

void TObjetDomaine::AppliquerMode()
{
    const bool definition = FOptionDomaine == TypeOptionDomaine::OdDefinition;
    for (int32_t i = 0; i < NombreBoutons; ++i) {
        QToolButton* b = FBoutons[static_cast<size_t>(i)];
        if (definition) {
            b->setText({});
            b->setIcon({});
            // An empty name means no picture is looked for: button 2 ends up with neither icon nor
            // text. For the others the translated text appears only if the picture cannot be
            // loaded.
            if (*objet_domaine::ImagesDefinition[i] != '\0' &&
                !objet_domaine::MontrerImage(b, objet_domaine::ImagesDefinition[i], 1))
                b->setText(objet_domaine::Q(TraduireCle(objet_domaine::ClesDefinition[i])));
            FPlus[static_cast<size_t>(i)]->setText({});
            FMoins[static_cast<size_t>(i)]->setText({});
        } else {
            b->setIcon({});
            // The list comes from the caller and may be shorter than the number of buttons; the
            // extra buttons are left blank.
            b->setText(i < FLibellesBoutons.size() ? FLibellesBoutons[i] : QString());
            FPlus[static_cast<size_t>(i)]->setText(i == 1 ? QStringLiteral("!") : QStringLiteral("+"));
            FMoins[static_cast<size_t>(i)]->setText(i == 1 ? QStringLiteral("!") : QStringLiteral("-"));
        }
    }
    DisposerCommandes();
}

void TObjetDomaine::SetLibellesBoutons(const QStringList& l)
{
    FLibellesBoutons = l;
    AppliquerMode();
}

void TObjetDomaine::SetHintBoutons(const QStringList& l)
{
    FHintBoutons = l;
    DisposerBoutons();
}

void TObjetDomaine::SetOrientationBoutons(TypeOrientationBoutons o)
{
    if (o == FOrientationBoutons)
        return;
    FOrientationBoutons = o;
    Disposer();
}

void TObjetDomaine::SetWidthCommandes(int32_t w)
{
    if (w == FWidthCommandes)
        return;
    FWidthCommandes = w;
    Disposer();
}

void TObjetDomaine::SetAvecCopie(bool v)
{
    if (v == FAvecCopie)
        return;
    FAvecCopie = v;
    Disposer();
}

// Each use makes one setter: an unchanged value is ignored, a new one is kept in the panel's field
// for selectors created later and passed on to those present.
#define VOK_OBJET_DOMAINE_REGLAGE(Propriete, Champ, Methode)                                                    \
    void TObjetDomaine::Set##Propriete(bool v)                                                                  \
    {                                                                                                           \
        if (v == Champ)                                                                                         \
            return;                                                                                             \
        Champ = v;                                                                                              \
        for (TCustomDomaine* d : FDomaines)                                                                     \
            d->Methode(v);                                                                                      \
    }
VOK_OBJET_DOMAINE_REGLAGE(AfficherTotal, FAfficherTotal, SetAfficherTotal)
VOK_OBJET_DOMAINE_REGLAGE(Sur1Chiffre, FSur1Chiffre, SetSur1Chiffre)
VOK_OBJET_DOMAINE_REGLAGE(CellHint, FCellHint, SetCellHint)
VOK_OBJET_DOMAINE_REGLAGE(SemainesCalendaires, FSemainesCalendaires, SetSemainesCalendaires)
VOK_OBJET_DOMAINE_REGLAGE(AvecCouleursParametrables, FAvecCouleursParametrables, SetAvecCouleursParametrables)
VOK_OBJET_DOMAINE_REGLAGE(EncadreNombreSemaines, FEncadreNombreSemaines, SetEncadreNombreSemaines)
#undef VOK_OBJET_DOMAINE_REGLAGE

void TObjetDomaine::SetFeriesSurCroixSouples(bool v)
{
    // Handed on even when unchanged.
    FFeriesSurCroixSouples = v;
    for (TCustomDomaine* d : FDomaines)
        d->SetFeriesSurCroixSouples(v);
}

void TObjetDomaine::SetLeftDomaines(int32_t v)
{
    if (v == FLeftDomaines)
        return;
    FLeftDomaines = v;
    for (TCustomDomaine* d : FDomaines)
        d->SetLeftDomaine(v);
}

void TObjetDomaine::SetInfosMois(bool v)
{
    if (v == FInfosMois)
        return;
    FInfosMois = v;
    // Only selector 1 has the band. Switching it changes the height that HauteurBandeMois reports,
    // so the whole stack has to be laid out again.
    if (TCustomDomaine* d = Domaine(1)) {
        d->SetInfosMois(v);
        Disposer();
    }
}

void TObjetDomaine::SetCouleurFondMois(TColor c)
{
    if (c == FCouleurFondMois)
        return;
    FCouleurFondMois = c;
    if (TCustomDomaine* d = Domaine(1))
        d->SetCouleurFondMois(c);
}

void TObjetDomaine::SetDomaineBevelInner(TBevelCut b)
{
    if (b == FDomaineBevelInner)
        return;
    FDomaineBevelInner = b;
    for (TCustomDomaine* d : FDomaines)
        d->SetBevelInner(b);
}

void TObjetDomaine::SetDomaineBevelOuter(TBevelCut b)
{
    if (b == FDomaineBevelOuter)
        return;
    FDomaineBevelOuter = b;
    for (TCustomDomaine* d : FDomaines)
        d->SetBevelOuter(b);
}

void TObjetDomaine::SetNombreCalendriers(int32_t n)
{
    FNombreCalendriers = n;
    // The old row is kept if it still exists: with row 1 chosen and 3 calendars left it stays 1,
    // with row 4 it goes back to 0. With no calendar the index is -1.
    const int ancien = FListeCalendriers->currentIndex();
    FListeCalendriers->hide();
    // Clearing and refilling would send a string of index changes. They are blocked, so the stored
    // index must be refreshed by hand below, and SurChangeCalendrier is not called.
    const QSignalBlocker bloque(FListeCalendriers);
    FListeCalendriers->clear();
    for (int32_t i = 1; i <= n; ++i)
        FListeCalendriers->addItem(QString::number(i));
    if (n <= 0)
        FListeCalendriers->setCurrentIndex(-1);
    else
        FListeCalendriers->setCurrentIndex(ancien >= 0 && ancien < n ? ancien : 0);
    FItemIndexCalendriers = FListeCalendriers->currentIndex();
    FListeCalendriers->update();
    FListeCalendriers->show();
}

void TObjetDomaine::SetItemIndexCalendriers(int32_t i)
{
    // With the signal blocked the handler is called once at the end, by hand. It is told the index
    // the list really has, also when the requested one was too large and ignored or was already
    // set.
    const QSignalBlocker bloque(FListeCalendriers);
    if (i < FListeCalendriers->count())
        FListeCalendriers->setCurrentIndex(i);
    FItemIndexCalendriers = FListeCalendriers->currentIndex();
    if (SurChangeCalendrier)
        SurChangeCalendrier(this, FItemIndexCalendriers);
}

bool TObjetDomaine::InfoDomaineEnabled() const
{
    return FInfo->isEnabled();
}

void TObjetDomaine::SetInfoDomaineEnabled(bool v)
{
    FInfo->setEnabled(v);
}

bool TObjetDomaine::CopieEnabled() const
{
    return FCopie->isEnabled();
}

void TObjetDomaine::SetCopieEnabled(bool v)
{
    FCopie->setEnabled(v);
}

bool TObjetDomaine::BoutonCalendrier2Enabled() const
{
    return FBoutonCalendrier2->isEnabled();
}

void TObjetDomaine::SetBoutonCalendrier2Enabled(bool v)
{
    FBoutonCalendrier2->setEnabled(v);
}

bool TObjetDomaine::ListeCalendrierEnabled() const
{
    return FListeCalendriers->isEnabled();
}

void TObjetDomaine::SetListeCalendrierEnabled(bool v)
{
    FListeCalendriers->setEnabled(v);
}

QFont TObjetDomaine::FontInfosMois() const
{
    // The panel of the selectors is where this font is stored; CreerDomaines reads it from there
    // for a new selector 1.
    return FPanneauDomaines->font();
}

void TObjetDomaine::SetFontInfosMois(const QFont& f)
{
    FPanneauDomaines->setFont(f);
    if (TCustomDomaine* d = Domaine(1))
        d->SetFontInfosMois(f);
    Disposer();
}

QFont TObjetDomaine::FontNombres() const
{
    const TCustomDomaine* d = Domaine(1);
    return d != nullptr ? d->FontNombres() : font();
}

void TObjetDomaine::SetFontNombres(const QFont& f)
{
    for (TCustomDomaine* d : FDomaines)
        d->SetFontNombres(f);
    DisposerDomaines();
}

QFont TObjetDomaine::FontLibelleBouton() const
{
    // Button 0 answers for all of them, since the setter gives every button the same font, plus
    // and minus included.
    return FBoutons[0]->font();
}

void TObjetDomaine::SetFontLibelleBouton(const QFont& f)
{
    for (int32_t i = 0; i < NombreBoutons; ++i)
        for (QWidget* b : {static_cast<QWidget*>(FBoutons[static_cast<size_t>(i)]),
                           static_cast<QWidget*>(FPlus[static_cast<size_t>(i)]),
                           static_cast<QWidget*>(FMoins[static_cast<size_t>(i)])}) {
            b->setFont(f);
            b->update();
        }
}

// --- Dates ---------------------------------------------------------------------------------------------

void TObjetDomaine::EtendueChangee(TChangementEtendue quoi)
{
    for (TCustomDomaine* d : FDomaines) {
        // The first day is passed on only when it is what changed, the number of weeks in both
        // cases.
        if (quoi == TChangementEtendue::PremierJour)
            d->FixerDatePremierJour(FPremierJour);
        d->SetNombreSemaines(FNombreSemaines);
    }
    Disposer();
}

// --- Edition -------------------------------------------------------------------------------------------

void TObjetDomaine::DebutEdition()
{
    // Callers need not check first: the call does nothing in the other modes or when an edition is
    // already open, so the weeks saved at its start are not overwritten by later changes.
    if (FEdition || FOptionDomaine != TypeOptionDomaine::OdNormal)
        return;
    FEdition = true;
    QWidget* fenetre = window();
    // Only windows enabled at this moment are disabled and noted, so FinEdition does not enable
    // one that was already disabled for another reason. The list holds guarded pointers, which
    // turn null if a window is destroyed meanwhile.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != fenetre && w->isEnabled() && w->isWindow()) {
            w->setEnabled(false);
            FFenetresDesactivees.emplace_back(w);
        }
    fenetre->setEnabled(true);
    FMinuterie->start();
    // Kept for Annuler. This has to run before the weeks change, which is why callers open the
    // edition ahead of assigning them.
    if (FDomaineCourant != nullptr)
        FSemainesSauvees = FDomaineCourant->SemainesActivesChoisies();
}

void TObjetDomaine::FinEdition()
{
    if (!FEdition)
        return;
    FEdition = false;
    for (const QPointer<QWidget>& w : FFenetresDesactivees)
        if (!w.isNull())
            w->setEnabled(true);
    FFenetresDesactivees.clear();
    FMinuterie->stop();
    // The blinking may have stopped on either colour, so both texts are put back to black.
    objet_domaine::CouleurTexte(FAnnuler, Qt::black);
    objet_domaine::CouleurTexte(FValider, Qt::black);
    // The index stays: a click on the same selector does not make it current again, a change of its weeks does.
    FDomaineCourant = nullptr;
}

bool TObjetDomaine::MinuterieActive() const
{
    return FMinuterie->isActive();
}

void TObjetDomaine::TopMinuterie()
{
    // The first tick finds black text, which is not green, so both turn green; the next gives
    // yellow, then green again. Annuler alone is tested and Valider follows it.
    const bool annulerVert = FAnnuler->palette().color(QPalette::ButtonText) == QColor(QCouleur(clGreen));
    const QColor couleur = QCouleur(annulerVert ? clYellow : clGreen);
    objet_domaine::CouleurTexte(FAnnuler, couleur);
    objet_domaine::CouleurTexte(FValider, couleur);
}

void TObjetDomaine::Valider()
{
    if (!FEdition)
        return;
    // A handler may refuse by returning false, and the edition then stays open. Without a handler
    // the click counts as accepted.
    if (SurClickValider && !SurClickValider(this))
        return;
    // The first notification comes while the edition is open and its selector still current; the
    // second when the other windows are enabled again and no selector is current.
    Notifier(SurPreValidationDomaine);
    FinEdition();
    Notifier(SurPostValidationDomaine);
}

void TObjetDomaine::Annuler()
{
    if (!FEdition)
        return;
    if (SurClickAnnuler && !SurClickAnnuler(this))
        return;
    // The weeks must go back before FinEdition, which clears the pointer to the selector. The
    // handler called just after already sees them restored.
    if (FDomaineCourant != nullptr)
        FDomaineCourant->AffecterSemaines(FSemainesSauvees);
    Notifier(SurPreAnnulationDomaine);
    FinEdition();
    update();
    Notifier(SurPostAnnulationDomaine);
}

// Runs before the weeks of d change. The handler comes first, then d may become current, and only
// then does the edition open, so that DebutEdition saves the weeks of the right selector.
void TObjetDomaine::AvantModification(TCustomDomaine* d)
{
    if (SurPreModificationDomaine)
        SurPreModificationDomaine(this, NumeroDe(d));
    // In OdNormal a selector already current stays so. In the other modes the one being changed
    // takes over each time.
    if (FOptionDomaine != TypeOptionDomaine::OdNormal || FDomaineCourant == nullptr)
        FDomaineCourant = d;
    DebutEdition();
}

void TObjetDomaine::ApresModification(TCustomDomaine* d)
{
    if (SurPostModificationDomaine)
        SurPostModificationDomaine(this, NumeroDe(d));
}

// --- Commands ------------------------------------------------------------------------------------------

void TObjetDomaine::AppliquerBouton(int32_t tag)
{
    TCustomDomaine* d = FDomaineCourant;
    if (d == nullptr || tag < 0 || tag >= 3 * NombreBoutons)
        return;
    // If an entry is still being typed, the click only ends it. The button's own action needs
    // another click.
    if (EntreeEnCours()) {
        TerminerSaisieEnCours(true);
        return;
    }
    // The remainder gives the button and the range gives the action: 2, 8 and 14 all mean button
    // 2, as plain, plus and minus.
    const int32_t k = tag % NombreBoutons;
    const bool plus = tag >= 6 && tag < 12;
    const bool moins = tag >= 12;
    const TypeDomaineHebdomadaire a = d->SemainesActivesChoisies();
    if (FOptionDomaine == TypeOptionDomaine::OdDefinition) {
        // Button 0 takes all weeks and button 1 none. Buttons 3, 4 and 5 keep one week in 2, 3 and
        // 4, hence tag - 1. They thin out the present choice, so a second click works on what the
        // first one left.
        const TypeDomaineHebdomadaire n = k == 0 ? TypeDomaineHebdomadaire::Toutes() : k == 1 ? TypeDomaineHebdomadaire{} : objet_domaine::UneSemaineSur(a, tag - 1);
        if (n == a)
            return;
        DebutEdition();
        AvantModification(d);
        if (SurClickBoutonDomaine)
            SurClickBoutonDomaine(this, k);
        d->AffecterSemainesDansActives(n);
        ApresModification(d);
        return;
    }
    // Only active weeks count, so a button never reaches weeks that the selector does not let the
    // user edit.
    const TypeDomaineHebdomadaire p = FSemainesBoutons[static_cast<size_t>(k)] & d->SemainesActives();
    // Plus and minus clear the hatching of the weeks they touch, a plain click that of all active
    // weeks.
    d->AffecterSemainesHachurees(d->SemainesHachurees() - (plus || moins ? p : d->SemainesActives()));
    // With weeks 10 to 20 chosen and button 2 standing for 1 to 13, all active, plus gives 1 to
    // 20, minus gives 14 to 20 and the plain button gives 1 to 13.
    const TypeDomaineHebdomadaire n = moins ? a - p : plus ? (a | p) : p;
    // An unchanged choice ends here only if no hatched week remains; otherwise the weeks are
    // assigned again.
    if (d->SemainesHachurees().EstVide() && n == a)
        return;
    DebutEdition();
    const bool edition = FOptionDomaine == TypeOptionDomaine::OdEdition;
    // In OdEdition the change is announced before and after. In OdNormal this method only opens
    // the edition and assigns the weeks.
    if (edition)
        AvantModification(d);
    if (SurClickBoutonDomaine)
        SurClickBoutonDomaine(this, k);
    d->AffecterSemainesDansActives(n);
    if (edition)
        ApresModification(d);
}

void TObjetDomaine::Copier()
{
    TCustomDomaine* un = Domaine(1);
    TCustomDomaine* deux = Domaine(2);
    // Copies from selector 2 to selector 1, so it takes at least two. Nothing happens, and no
    // edition opens, if the weeks already match.
    if (un == nullptr || deux == nullptr || deux->Semaines() == un->SemainesActivesChoisies())
        return;
    // AvantModification would leave selector 1 current, so the selector that was current is noted
    // here and put back at the end.
    TCustomDomaine* courant = FDomaineCourant;
    DebutEdition();
    const bool normal = FOptionDomaine == TypeOptionDomaine::OdNormal;
    if (!normal)
        AvantModification(un);
    un->AffecterSemainesDansActives(deux->Semaines());
    if (!normal)
        ApresModification(un);
    FDomaineCourant = courant;
}

bool TObjetDomaine::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FLibelleCalendrier && e->type() == QEvent::MouseButtonDblClick) {
        // This double click is consumed. The one on the list is only reported and still goes on to
        // the list itself.
        Notifier(SurClickEditer);
        return true;
    }
    if (objet == FListeCalendriers && e->type() == QEvent::MouseButtonDblClick && SurDblClickCalendrier)
        SurDblClickCalendrier(FListeCalendriers);
    return TVokCustomPanel::eventFilter(objet, e);
}

// --- Layout --------------------------------------------------------------------------------------------

void TObjetDomaine::resizeEvent(QResizeEvent* e)
{
    TVokCustomPanel::resizeEvent(e);
    Disposer();
}

// Lays out the outer panels from the present size, then the contents of each. Whatever changes the
// mode, the number of selectors, the month band or the command width has to call it.
void TObjetDomaine::Disposer()
{
    const int32_t w = width(), h = height();
    const int32_t n = NombreDomaines();
    int32_t hMois = 0;
    for (TCustomDomaine* d : FDomaines)
        hMois += d->HauteurBandeMois();
    // The small buttons are moved out of the visible area rather than hidden, which leaves their
    // visibility alone.
    auto ranger = [this] { FPanneauPetitsBoutons->setGeometry(-100, -100, 1, 1); };
    if (FOptionDomaine == TypeOptionDomaine::OdSansBouton) {
        FPanneauCommandes->setGeometry(0, 0, 0, 0);
        FPanneauCommandes->hide();
        FPanneauPetitsBoutons->setGeometry(0, 0, 0, 0);
        FPanneauPetitsBoutons->hide();
        FPanneauDomaines->setGeometry(1, 1, w - 2, h - 1);
        DisposerDomaines();
        DisposerCommandes();
        return;
    }
    FPanneauCommandes->show();
    FPanneauPetitsBoutons->show();
    // With the buttons on top, the command band takes one more row as high as a selector. A height
    // of 130 with 10 for the months and 5 selectors gives (130 - 10) / 6, or 20 per row.
    const int32_t lignes = std::max(1, n + (FOrientationBoutons == TypeOrientationBoutons::ObHaut ? 1 : 0));
    const int32_t hl = (h - hMois) / lignes;
    if (FOrientationBoutons == TypeOrientationBoutons::ObHaut) {
        FPanneauCommandes->setGeometry(1, 1, w - 2, hl);
        FPanneauDomaines->setGeometry(1, 1 + hl, w - 2, h - 1 - hl);
        ranger();
    } else {
        // A negative width means automatic: a fifth of the panel.
        const int32_t lc = FWidthCommandes < 0 ? w / 5 : FWidthCommandes;
        FPanneauDomaines->setGeometry(1, 1, w - lc - 2, h - 1);
        // The information button counts only if its handler is set, and that is read at layout
        // time: a handler set later shows at the next layout.
        const bool petits = (SurClickInfoDomaine && n >= 1) || (FAvecCopie && n >= 2);
        if (petits) {
            FPanneauPetitsBoutons->setGeometry(w - lc - 1, 1, 19, h - 2);
            // With two selectors the copy button fills the height from the top and would lie over
            // the information button, so the latter gives way.
            FInfo->setVisible(!(n == 2 && FAvecCopie));
            if (hl > 18)
                FInfo->setGeometry(0, 0, 18, 18);
            else
                FInfo->setGeometry((19 - (hl - 2)) / 2, 0, hl - 2, hl - 2);
            FCopie->setVisible(FAvecCopie && n >= 2);
            // The copy button spans the rows of selectors 2 and 1, the two lowest. With 5
            // selectors in rows of 20 it starts at 61 and is 40 high.
            FCopie->setGeometry(0, hl * (n - 2) + 1, 19, 2 * hl);
            // At a width of 500 with 100 for the commands, the small buttons cover x 399 to 417
            // and the commands follow from 418, 80 wide.
            FPanneauCommandes->setGeometry(w - lc + 18, 1, lc - 20, h - 2);
        } else {
            ranger();
            FPanneauCommandes->setGeometry(w - lc - 1, 1, lc - 1, h - 2);
        }
    }
    DisposerDomaines();
    DisposerCommandes();
}

void TObjetDomaine::DisposerDomaines()
{
    const int32_t n = NombreDomaines();
    if (n == 0)
        return;
    int32_t hMois = 0;
    for (TCustomDomaine* d : FDomaines)
        hMois += d->HauteurBandeMois();
    // Each selector gets an equal share of what the month bands leave, plus its own band. As only
    // the lowest one has a band, its extra height pushes into no other: with shares of 20,
    // selector 5 starts at 0 and selector 1 at 80.
    const int32_t c = (FPanneauDomaines->height() - hMois) / n;
    for (int32_t j = 1; j <= n; ++j) {
        TCustomDomaine* d = Domaine(j);
        if (j - 1 < FLibelleDomaines.size())
            d->SetLibelle(FLibelleDomaines[j - 1].toStdString());
        // Selector 1 lowest.
        d->setGeometry(0, (n - j) * c, FPanneauDomaines->width() - 1, c + d->HauteurBandeMois() - 1);
    }
}

void TObjetDomaine::DisposerCommandes()
{
    // Works from the size that Disposer has just given this panel, so it must run after it. The
    // three inner panels are sized first, as the methods called at the end divide up those sizes.
    const int32_t w = FPanneauCommandes->width(), h = FPanneauCommandes->height();
    if (FOptionDomaine == TypeOptionDomaine::OdSansBouton) {
        for (QWidget* p : {static_cast<QWidget*>(FPanneauCalendrier), static_cast<QWidget*>(FPanneauBoutons),
                           static_cast<QWidget*>(FPanneauValidation)})
            p->setGeometry(0, 0, 0, 0);
        return;
    }
    if (FOptionDomaine == TypeOptionDomaine::OdDefinition) {
        FPanneauCalendrier->setGeometry(0, 0, 0, 0);
        FPanneauValidation->hide();
        FPanneauBoutons->setGeometry(0, 0, w, h);
    } else if (FOrientationBoutons == TypeOrientationBoutons::ObDroite) {
        // Calendar above, buttons below: the calendar row takes 24 pixels, or all the height if
        // there is less.
        const int32_t hl = std::min(h, 24);
        FPanneauCalendrier->setGeometry(0, 0, w, hl);
        FPanneauBoutons->setGeometry(0, hl, w, h - hl);
        FPanneauValidation->hide();
    } else {
        // Widths go by twelfths. At 480 pixels the calendar covers 0 to 119; in OdEdition the
        // buttons start at 130 and take the rest, otherwise they run from 140 to 379 and the
        // validation panel from 400 to the end.
        const int32_t a = w / 12;
        FPanneauCalendrier->setGeometry(0, 0, 3 * a, h);
        if (FOptionDomaine == TypeOptionDomaine::OdEdition) {
            FPanneauBoutons->setGeometry(3 * a + w / 48, 0, w - 3 * a - w / 48, h);
            FPanneauValidation->hide();
        } else {
            FPanneauBoutons->setGeometry(3 * a + a / 2, 0, 6 * a, h);
            FPanneauValidation->setGeometry(w - 2 * a, 0, 2 * a, h);
            FPanneauValidation->show();
        }
    }
    DisposerCalendrier();
    DisposerBoutons();
    DisposerValidation();
}

void TObjetDomaine::DisposerCalendrier()
{
    // Widths go by eighths. In 120 pixels the label takes 44, the list starts at 45 and is 57
    // wide, and the button fills the last 18. The lower bounds of 0 keep a panel of no size from
    // giving negative widths.
    const int32_t a = FPanneauCalendrier->width() / 8;
    const int32_t h = FPanneauCalendrier->height();
    FLibelleCalendrier->setGeometry(0, 0, std::max(0, 3 * a - 1), h);
    const int32_t hl = std::max(0, h - 6 - (FOrientationBoutons == TypeOrientationBoutons::ObDroite ? 2 : 0));
    FListeCalendriers->setGeometry(3 * a, (h - hl) / 2, std::max(0, 5 * a - 18), hl);
    FBoutonCalendrier2->setGeometry(FPanneauCalendrier->width() - 18, (h - hl) / 2, 18, hl);
}

void TObjetDomaine::DisposerBoutons()
{
    const int32_t w = FPanneauBoutons->width(), h = FPanneauBoutons->height();
    const bool definition = FOptionDomaine == TypeOptionDomaine::OdDefinition;
    // Places one button with its plus and minus. With bande set, 10 pixels on the left are split
    // between plus above and minus below, and the button takes the rest; for a height of 25 they
    // get 12 and 13. Without it the button has the full width and the other two are hidden.
    auto placer = [&](int32_t i, int32_t x, int32_t y, int32_t largeur, int32_t hauteur, bool bande) {
        QToolButton* b = FBoutons[static_cast<size_t>(i)];
        const int32_t marge = bande ? 10 : 0;
        b->setGeometry(x + marge, y, std::max(0, largeur - marge), hauteur);
        FPlus[static_cast<size_t>(i)]->setGeometry(x, y, bande ? 10 : 0, hauteur / 2);
        FMoins[static_cast<size_t>(i)]->setGeometry(x, y + hauteur / 2, bande ? 10 : 0, hauteur - hauteur / 2);
        const bool cache = definition && i == 2;
        b->setVisible(!cache);
        FPlus[static_cast<size_t>(i)]->setVisible(bande && !definition);
        FMoins[static_cast<size_t>(i)]->setVisible(bande && !definition);
        b->setToolTip(i < FHintBoutons.size() ? FHintBoutons[i] : QString());
    };
    if (FOrientationBoutons == TypeOrientationBoutons::ObDroite || definition) {
        const int32_t lw = w / 2, lh = h / 3;
        for (int32_t i = 0; i < NombreBoutons; ++i) {
            // Beside the selectors the buttons fill the grid row by row, in definition mode column
            // by column: button 3 is second in the second row in one case, and at the top of the
            // second column in the other.
            const int32_t ligne = definition ? i % 3 : i / 2;
            const int32_t colonne = definition ? i / 3 : i % 2;
            placer(i, colonne * lw, ligne * lh, lw, lh, i != 1 && !definition);
        }
        return;
    }
    const int32_t fente = std::max(0, (w - 60) / 6);
    int32_t x = 0;
    const bool edition = FOptionDomaine == TypeOptionDomaine::OdEdition;
    // Order from left to right. In OdEdition button 1, which clears the choice, comes first and
    // without plus and minus; otherwise it keeps its strip.
    std::vector<int32_t> ordre = {0, 1, 2, 3, 4, 5};
    if (edition)
        ordre = {1, 0, 2, 3, 4, 5};
    for (int32_t i : ordre) {
        const bool bande = !(edition && i == 1);
        placer(i, x, 0, fente + 10, h, bande);
        // x moves by the width just used and a gap of 2, so a slot of 50 puts the next button 62
        // further on.
        x += fente + 10 + 2;
    }
}

void TObjetDomaine::DisposerValidation()
{
    const int32_t w = FPanneauValidation->width(), h = FPanneauValidation->height();
    // Two halves with one pixel between them: in 81 pixels Annuler is 39 wide, Valider starts at
    // 40 and takes the remaining 41.
    FAnnuler->setGeometry(0, 0, std::max(0, w / 2 - 1), h);
    FValider->setGeometry(w / 2, 0, w - w / 2, h);
}
