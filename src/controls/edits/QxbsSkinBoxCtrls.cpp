/*
 * Implements the skinned entry fields and small controls, and the test of a date typed as text.
 * PreparerChampSkin gives a field its height and has its cut-corner mask renewed on each skin
 * notification. The plain and numeric edits go back to the start of their text on losing the
 * focus, and the numeric edit then also corrects its value. TexteDateAcceptable takes the order of
 * day, month and year from the short date format, lets unfinished text through, and hands complete
 * dates to DateInterditeParBornes.
 */
#include "controls/edits/QxbsSkinBoxCtrls.h"

#include "controls/skin/QxSkinControles.h"
#include "controls/menus/QxSkinMenu.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/RegionArrondie.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/services/QxConstantes.h"

#include <QtGui/QClipboard>
#include <QtGui/QFocusEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <vector>

namespace {

constexpr int HauteurChampSkin = 17;

// Home pressed and released: the field shows the start of its text.
void RevenirAuDebut(QLineEdit* champ)
{
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Home, Qt::NoModifier);
    QCoreApplication::sendEvent(champ, &appui);
    QCoreApplication::sendEvent(champ, &relache);
}

bool QueDesChiffres(const std::string& texte)
{
    // An empty text is refused; the date test relies on this before calling std::stoi, which
    // throws when it finds no digit.
    return !texte.empty() && std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; });
}


} // namespace

// The mask fits the size the control has now; after a resize it stays as it was until this runs
// again.
void AppliquerRegionChamp(QWidget* controle, const ISkinnable& skin, int32_t genre)
{
    if (skin.EstActif())
        controle->setMask(RegionCoinsCoupes(controle->size(), genre));
    else
        controle->clearMask();
}

void PreparerChampSkin(QWidget* controle, ISkinnable& skin, int32_t genre)
{
    controle->resize(controle->width(), HauteurChampSkin);
    // The callback keeps the control's pointer and a reference to skin, so both must live as long
    // as it can be called.
    skin.SetNotificationSkin([controle, &skin, genre](TQxbsSkinData*) { AppliquerRegionChamp(controle, skin, genre); });
}

std::vector<std::string> PartiesDate(const std::string& texte, char separateur)
{
    // Starts with one empty part, so n separators give n + 1 parts: "12//2024" gives "12", "" and
    // "2024", and an empty text gives one empty part.
    std::vector<std::string> parties(1);
    for (char c : texte) {
        if (c == separateur)
            parties.emplace_back();
        else
            parties.back().push_back(c);
    }
    return parties;
}

// ---- Combo box -------------------------------------------------------------------------------------------------

TQxbsSkinComboBox::TQxbsSkinComboBox(QWidget* parent) : TChampSkin(parent)
{
    view()->setVerticalScrollBar(new TQxbsSkinScrollBar(Qt::Vertical, view()));
}

void TQxbsSkinComboBox::Vider()
{
    setCurrentIndex(-1);
    clear();
}

int32_t TQxbsSkinComboBox::IndiceTexte(const QString& texte) const
{
    return findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

int32_t TQxbsSkinComboBox::SelectionnerTexte(const QString& texte)
{
    const int32_t indice = IndiceTexte(texte);
    if (indice >= 0)
        setCurrentIndex(indice);
    return indice;
}

// Returns the width the drop-down list needs, or 0 when the field is already wide enough. With a
// widest text of 130 pixels the need is 150: a field of 150 gives 0, one of 120 gives 150, plus
// the scroll bar when there are more items than the list shows at once.
int32_t TQxbsSkinComboBox::LargeurListe() const
{
    QFont police = view()->font();
    if (TQxbsSkinData* skin = QxSkinData())
        police = skin->Police(0)->Police;
    const QFontMetrics mesure(police);
    int largeur = 0;
    for (int i = 0; i < count(); ++i)
        largeur = std::max(largeur, mesure.horizontalAdvance(itemText(i)));
    largeur += 20;
    if (width() >= largeur)
        return 0;
    if (count() > maxVisibleItems())
        largeur += view()->verticalScrollBar()->sizeHint().width();
    return largeur;
}

void TQxbsSkinComboBox::showPopup()
{
    if (AutoListSize) {
        // Set before the base class lays out the popup; 0 lifts the minimum left by an earlier,
        // wider list.
        const int32_t largeur = LargeurListe();
        view()->setMinimumWidth(largeur > 0 ? largeur : 0);
    }
    QComboBox::showPopup();
}

// ---- Spin edit -------------------------------------------------------------------------------------------------

TQxbsSkinSpinEdit::TQxbsSkinSpinEdit(QWidget* parent) : TChampSkin(parent)
{
}

// ---- Plain edit ------------------------------------------------------------------------------------------------

TQxbsSkinEdit::TQxbsSkinEdit(QWidget* parent) : TChampSkin(parent)
{
}

// Builds the menu anew at each call, because the enabled states are taken from the selection, the
// undo history and the clipboard at this moment. The menu returned by the previous call is
// deleted.
TQxSkinPopupMenu* TQxbsSkinEdit::ConstruireMenuContextuel()
{
    delete FMenu;
    FMenu = new TQxSkinPopupMenu(this);
    FMenu->PopupComponent = this;
    const bool selection = hasSelectedText();
    const bool modifiable = !isReadOnly();
    auto ajouter = [this](const QString& libelle, bool actif, std::function<void()> action) {
        TQxMenuItem* element = FMenu->Ajouter(libelle, std::move(action));
        element->setEnabled(actif);
    };
    ajouter(QStringLiteral("Annuler"), isUndoAvailable(), [this] { undo(); });
    FMenu->Ajouter(QStringLiteral("-"));
    ajouter(QStringLiteral("Couper"), selection && modifiable, [this] { cut(); });
    ajouter(QStringLiteral("Copier"), selection, [this] { copy(); });
    const QClipboard* pressePapiers = QGuiApplication::clipboard();
    ajouter(QStringLiteral("Coller"), modifiable && pressePapiers != nullptr && !pressePapiers->text().isEmpty(),
            [this] { paste(); });
    ajouter(QStringLiteral("Supprimer"), selection && modifiable, [this] { del(); });
    FMenu->Ajouter(QStringLiteral("-"));
    const bool toutSelectionne = selectionStart() == 0 && selectionLength() == text().size();
    ajouter(QStringLiteral("Sélectionner tout"), !toutSelectionne, [this] { selectAll(); });
    return FMenu;
}

void TQxbsSkinEdit::contextMenuEvent(QContextMenuEvent* evenement)
{
    TQxSkinPopupMenu* menu = ConstruireMenuContextuel();
    // A menu asked for from the keyboard has no mouse position to follow, so it opens at the
    // field's centre.
    const QPoint point = evenement->reason() == QContextMenuEvent::Mouse ? evenement->globalPos()
                                                                         : mapToGlobal(rect().center());
    menu->Popup(point.x(), point.y());
}

void TQxbsSkinEdit::focusOutEvent(QFocusEvent* evenement)
{
    RevenirAuDebut(this);
    QLineEdit::focusOutEvent(evenement);
}

// ---- Masked and password edits ---------------------------------------------------------------------------------

TQxbsSkinMaskEdit::TQxbsSkinMaskEdit(QWidget* parent) : TChampSkin(parent)
{
}

TQxbsSkinPasswordEdit::TQxbsSkinPasswordEdit(QWidget* parent) : TChampSkin(parent)
{
    setEchoMode(QLineEdit::Password);
}

// ---- Numeric edit ----------------------------------------------------------------------------------------------

TQxbsSkinNumericEdit::TQxbsSkinNumericEdit(QWidget* parent) : TChampSkin(parent)
{
    SetValue(0);
}

void TQxbsSkinNumericEdit::SetValue(double valeur)
{
    // The range is not tested here but in VerifierBornes, which also falls back on FValeur when
    // the text cannot be read. std::round takes halves away from zero, so in an integer field 2.5
    // becomes 3 and -2.5 becomes -3.
    FValeur = ValueType == vtEntier ? std::round(valeur) : valeur;
    QString texte = ValueType == vtEntier ? QString::number(static_cast<long long>(FValeur))
                                          : QString::number(FValeur, 'g', 15);
    texte.replace(QLatin1Char('.'), QLatin1Char(FormatSettings().DecimalSeparator));
    setText(texte);
}

void TQxbsSkinNumericEdit::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->text() == QStringLiteral(".")) {
        QKeyEvent separateur(evenement->type(), evenement->key(), evenement->modifiers(),
                             QString(QLatin1Char(FormatSettings().DecimalSeparator)));
        QLineEdit::keyPressEvent(&separateur);
        return;
    }
    QLineEdit::keyPressEvent(evenement);
}

void TQxbsSkinNumericEdit::VerifierBornes()
{
    // Equal bounds mean that there is no range; without a handler either, the text stays as typed.
    if (!OnAutoCorrectionMinMax && MaxValue == MinValue)
        return;
    QString texte = text().trimmed();
    texte.replace(QLatin1Char(FormatSettings().DecimalSeparator), QLatin1Char('.'));
    bool lu = false;
    // toLongLong refuses a fraction, so "12.5" in an integer field counts as unread and the last
    // value set comes back.
    double valeur = ValueType == vtReel ? texte.toDouble(&lu) : static_cast<double>(texte.toLongLong(&lu));
    if (!lu)
        valeur = FValeur;
    const bool horsBornes = valeur < MinValue || valeur > MaxValue;
    // The handler sees the text as typed. valeur was read before it runs, so SetValue below
    // replaces what it may write in the field. With a range of 1 to 100, 250 becomes 100;
    // std::clamp needs MinValue not to be above MaxValue.
    if (horsBornes && OnAutoCorrectionMinMax)
        OnAutoCorrectionMinMax(this);
    // Then the value is brought back into its range, as the field does on leaving.
    if (MaxValue != MinValue)
        SetValue(std::clamp(valeur, MinValue, MaxValue));
    else
        SetValue(valeur);
}

void TQxbsSkinNumericEdit::focusOutEvent(QFocusEvent* evenement)
{
    RevenirAuDebut(this);
    // Done before the base class, whose focus-out emits editingFinished, so that receivers find
    // the corrected text.
    VerifierBornes();
    QLineEdit::focusOutEvent(evenement);
}

// ---- Scroll box ------------------------------------------------------------------------------------------------

TQxbsSkinScrollBox::TQxbsSkinScrollBox(QWidget* parent) : QScrollArea(parent), TSkinnableBSDelegue(this)
{
    SetNotificationSkin([this](TQxbsSkinData* skin) {
        if (skin == nullptr)
            return;
        QPalette palette = viewport()->palette();
        palette.setColor(QPalette::Window, QCouleur(skin->SkinJeuxCouleurs().Couleurs[0]));
        viewport()->setPalette(palette);
        viewport()->setAutoFillBackground(true);
    });
}

void TQxbsSkinScrollBox::paintEvent(QPaintEvent* evenement)
{
    QxSkinInformations().VerifierSkinData();
    QScrollArea::paintEvent(evenement);
}

// ---- Up-down buttons -------------------------------------------------------------------------------------------

TQxbsSkinUpDown::TQxbsSkinUpDown(QWidget* parent)
    : QWidget(parent), TSkinnableBSDelegue(this), FHaut(new QToolButton(this)), FBas(new QToolButton(this))
{
    FHaut->setArrowType(Qt::UpArrow);
    FBas->setArrowType(Qt::DownArrow);
    for (QToolButton* bouton : {FHaut, FBas}) {
        // Auto-repeat sends clicked again while a button is held down; the focus policy lets a
        // click leave the focus where it was.
        bouton->setAutoRepeat(true);
        bouton->setFocusPolicy(Qt::NoFocus);
    }
    connect(FHaut, &QToolButton::clicked, this, [this] { Cliquer(true); });
    connect(FBas, &QToolButton::clicked, this, [this] { Cliquer(false); });
    resize(17, 22);
}

void TQxbsSkinUpDown::SetPosition(int32_t position)
{
    // Takes the bounds in either order: with Min 10 and Max 0, 12 becomes 10.
    FPosition = std::clamp(position, std::min(Min, Max), std::max(Min, Max));
}

void TQxbsSkinUpDown::Cliquer(bool haut)
{
    // Computed in 64 bits so that a step past the int32_t limits does not overflow. With Min 0,
    // Max 10, Increment 3 and position 9, a step up gives 12: Wrap restarts at 0, not 1, and
    // without Wrap SetPosition stops at 10.
    const int64_t suivante = static_cast<int64_t>(FPosition) + (haut ? Increment : -int64_t(Increment));
    if (Wrap && suivante > Max)
        FPosition = Min;
    else if (Wrap && suivante < Min)
        FPosition = Max;
    else
        SetPosition(static_cast<int32_t>(std::clamp<int64_t>(suivante, INT32_MIN, INT32_MAX)));
    if (OnClick)
        OnClick(this, haut);
}

void TQxbsSkinUpDown::paintEvent(QPaintEvent* evenement)
{
    QxSkinInformations().VerifierSkinData();
    QWidget::paintEvent(evenement);
}

void TQxbsSkinUpDown::resizeEvent(QResizeEvent* evenement)
{
    // An odd height gives its spare pixel to the lower button: 23 is split into 11 and 12.
    const int moitie = height() / 2;
    FHaut->setGeometry(0, 0, width(), moitie);
    FBas->setGeometry(0, moitie, width(), height() - moitie);
    QWidget::resizeEvent(evenement);
}

// ---- Dates -----------------------------------------------------------------------------------------------------

bool DateInterditeParBornes(double date, double minDate, double maxDate, TJoursSemaine interdits)
{
    // Whole days are compared: with a maximum of 45000.25, a date of 45000.9 is still within it. A
    // bound of 0 means no bound.
    date = std::floor(date);
    if (minDate != 0 && date < std::floor(minDate))
        return true;
    if (maxDate != 0 && date > std::floor(maxDate))
        return true;
    return (interdits & JourSemaine(DayOfWeek(date))) != 0;
}

bool TexteDateAcceptable(const std::string& texte, double minDate, double maxDate, TJoursSemaine interdits)
{
    const TFormatSettings& fs = FormatSettings();
    const char sep = fs.DateSeparator;
    // A date whose day, month and year cannot be confused is written in the short format to reveal
    // their order: 31/12/9999 puts the day at 0, the month at 1 and the year at 2. A part not made
    // of digits is taken for a month in letters.
    const std::string modele = FormatDateTime(fs.ShortDateFormat, EncodeDate(9999, 12, 31));
    const std::vector<std::string> partiesModele = PartiesDate(modele, sep);
    size_t jour = 0, mois = 0, annee = 0;
    bool jourTrouve = false, moisTrouve = false, anneeTrouvee = false;
    bool moisEnLettres = false;
    for (size_t i = 0; i < partiesModele.size(); ++i) {
        const std::string& p = partiesModele[i];
        if (p == "12" && !moisTrouve) {
            mois = i;
            moisTrouve = true;
        } else if (p == "31" && !jourTrouve) {
            jour = i;
            jourTrouve = true;
        } else if ((p == "99" || p == "9999") && !anneeTrouvee) {
            annee = i;
            anneeTrouvee = true;
        } else if (!QueDesChiffres(p) && !moisTrouve) {
            mois = i;
            moisTrouve = true;
            moisEnLettres = true;
        }
    }
    // The highest year accepted is 99 when the format writes two digits, 9999 when it writes four.
    const int valeurAnneeModele = anneeTrouvee ? std::stoi(partiesModele[annee]) : 9999;

    auto numerique = [sep](const std::string& t) {
        return std::all_of(t.begin(), t.end(), [sep](char c) { return (c >= '0' && c <= '9') || c == ' ' || c == sep; });
    };
    if (numerique(modele) != numerique(texte))
        return false;

    // Each run of k blanks keeps k div 2 of them.
    std::string reduit;
    // A single blank beside a digit vanishes, so "1 " is judged as "1"; two blanks leave one,
    // which marks the part as unfinished below.
    for (size_t i = 0; i < texte.size();) {
        if (texte[i] != ' ') {
            reduit.push_back(texte[i++]);
            continue;
        }
        size_t k = 0;
        while (i < texte.size() && texte[i] == ' ') {
            ++i;
            ++k;
        }
        reduit.append(k / 2, ' ');
    }
    std::vector<std::string> parties = PartiesDate(reduit, sep);
    parties.resize(std::max<size_t>(parties.size(), 3));
    // More than four digits give 100000, beyond the day, month and year limits, which spares
    // std::stoi an overflow. The text must hold digits only, so QueDesChiffres is tested first.
    auto valeur = [](const std::string& t) { return t.size() <= 4 ? std::stoi(t) : 100000; };

    const std::string& pa = parties[annee];
    const std::string& pm = parties[mois];
    const std::string& pj = parties[jour];
    const bool anneeValide = QueDesChiffres(pa) && valeur(pa) >= 1 && valeur(pa) <= valeurAnneeModele;
    bool moisValide;
    if (moisEnLettres)
        moisValide = true;
    else if (pm.size() == 1)
        moisValide = pm[0] >= '0' && pm[0] < '2';
    else
        moisValide = QueDesChiffres(pm) && valeur(pm) >= 1 && valeur(pm) <= 12;
    // A lone digit is judged as the first of two: 0 to 3 for the day, 0 or 1 for the month above.
    // So "5" is refused as a day and "05" accepted.
    bool jourValide;
    if (pj.size() == 1)
        jourValide = pj[0] >= '0' && pj[0] < '4';
    else
        jourValide = QueDesChiffres(pj) && valeur(pj) >= 1 && valeur(pj) <= 31;

    // A blank means that typing goes on: each part must be valid or hold a blank, and the calendar
    // and the bounds are not tested yet. "31/02/20  " passes here.
    if (texte.find(' ') != std::string::npos) {
        auto enCours = [](const std::string& t) { return t.find(' ') != std::string::npos; };
        return (anneeValide || enCours(pa)) && (moisValide || enCours(pm)) && (jourValide || enCours(pj));
    }
    if (!anneeValide || !moisValide || !jourValide || moisEnLettres)
        return false;
    double date = 0;
    // The separate ranges let 31/02 through; encoding the date refuses a day that its month does
    // not have.
    if (!TryEncodeDate(valeur(pa), valeur(pm), valeur(pj), date))
        return false;
    return !DateInterditeParBornes(date, minDate, maxDate, interdits);
}
