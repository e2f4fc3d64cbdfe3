/*
 * Builds the letter editor: a rich text widget with its tool bar, rulers, scroll bars, field menu,
 * picture insertion and French spell check. The frame creates one editor and one letter object
 * over the same document; the editor paints the letterhead and address frame beneath the text from
 * that letter's settings. Clicks change the document or the letter, then refresh the letter and
 * repaint the viewport. Layout goes from Disposer to PanelEditeurResize, and whatever shows or
 * hides a bar must run it again. The spell checker stays detached until BrancherCorrecteur
 * attaches it to the document.
 */
#include "publication/ui/FrameRichTextLettre.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/menus/QxSkinMenu.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/buttons/VclBtns.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "publication/RubriquesCourrier.h"
#include "publication/gfx/MiseEnPageCourrier.h"
#include "publication/gfx/WinCourrier.h"

#include <hunspell.hxx>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtGui/QTextImageFormat>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <filesystem>

namespace frame_rich_text_lettre {
namespace {

// Page margins of a new letter, in twips.
constexpr double MargeLettreTwips = 1343, MargeHauteLettreTwips = 1134;
// A twip is a twentieth of a point, so the side margins come to 1343 / 20 = 67.15 points and the
// top and bottom ones to 1134 / 20 = 56.7 points, which is 2 cm.
constexpr double TwipsParPointLettre = 20;
// A4 in points, as the letter's document is laid out.
constexpr double LargeurPageLettre = 595.3, HauteurPageLettre = 841.9;
// Pixels. The tool bar's two rows of 22 pixel buttons, with a spacing of 1 and margins of 1 above
// and below, need 47 of the 50.
constexpr int32_t HauteurBarre = 50, EpaisseurRegle = 18, EpaisseurAscenseur = 16;

// Returns null when no dictionary is installed, so callers test the result. The pointer stays
// owned by the static and must not be deleted. A failed search is remembered too: a dictionary
// installed while the program runs is not seen before the next start.
Hunspell* Dictionnaire()
{
    // One dictionary for the program, looked for once among the French ones the system installs.
    static std::unique_ptr<Hunspell> dictionnaire = [] {
        // The regional name is tried before the plain one, and a name counts when both its .aff
        // (rules) and .dic (words) files are there.
        for (const char* nom : {"fr_FR", "fr"}) {
            const std::string base = std::string("/usr/share/hunspell/") + nom;
            if (std::filesystem::exists(base + ".aff") && std::filesystem::exists(base + ".dic"))
                return std::make_unique<Hunspell>((base + ".aff").c_str(), (base + ".dic").c_str());
        }
        return std::unique_ptr<Hunspell>();
    }();
    return dictionnaire.get();
}

// The tool bar's pictures drawn in black: the four alignments as lines of text, copy as two sheets, paste as a
// sheet over a board.
QIcon IconeAlignement(Qt::Alignment a)
{
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::black);
    for (int i = 0; i < 5; ++i) {
        // Rows alternate between 12 and 8 pixels, and all are 12 when justified. The short rows
        // show the alignment: they start at x = 2 on the left, 8 - 4 = 4 when centred, and 14 - 8
        // = 6 on the right, where both lengths end at pixel 13.
        const int longueur = a == Qt::AlignJustify ? 12 : (i % 2 == 0 ? 12 : 8);
        const int x = a == Qt::AlignRight ? 14 - longueur : a == Qt::AlignHCenter ? 8 - longueur / 2 : 2;
        p.drawLine(x, 3 + i * 2, x + longueur - 1, 3 + i * 2);
    }
    return QIcon(image);
}

// The second sheet is filled before it is outlined, so that it hides the part of the first sheet
// or board it covers.
QIcon IconeCopie(bool coller)
{
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::black);
    if (coller) {
        p.fillRect(QRect(2, 3, 10, 12), QColor(0xC8, 0xA0, 0x60));
        p.drawRect(QRect(2, 3, 10, 12));
        p.fillRect(QRect(6, 6, 8, 9), Qt::white);
        p.drawRect(QRect(6, 6, 8, 9));
    } else {
        p.fillRect(QRect(2, 2, 8, 10), Qt::white);
        p.drawRect(QRect(2, 2, 8, 10));
        p.fillRect(QRect(6, 5, 8, 10), Qt::white);
        p.drawRect(QRect(6, 5, 8, 10));
    }
    return QIcon(image);
}

// Both the straight and the curly apostrophe belong to a word here; MotsInconnus cuts at them
// afterwards. A word still has to start with a letter, which the caller tests.
bool EstLettreDeMot(QChar c) { return c.isLetter() || c == u'-' || c == u'\'' || c == u'\u2019'; }

// A tag's end from its «, the text's end when it is not closed.
int FinBalise(const QString& texte, int debut)
{
    // The position returned is the one just after the », ready to resume from: in "Cher «Nom» ami"
    // the « is at 5, the » at 9, and the result is 10.
    const int fin = int(texte.indexOf(u'\u00BB', debut));
    return fin < 0 ? int(texte.size()) : fin + 1;
}

// The menu's description as items of the popup, or of an item's sub-menu.
void AjouterElements(const std::vector<TElementMenu>& elements,
                     const std::function<void(const TRubriqueItem*)>& inserer, TQxPopupMenu* popup,
                     TQxMenuItem* parent)
{
    // Calls itself for sub-menus. A null parent means the top level, where entries go to the popup
    // itself. An element without a field gets an empty action and serves as a heading for its
    // sub-menu.
    for (const TElementMenu& e : elements) {
        const QString libelle = QString::fromStdString(e.Libelle);
        std::function<void()> clic;
        if (e.Rubrique != nullptr) {
            const TRubriqueItem* rubrique = e.Rubrique;
            // The callback and the pointer are copied into the action because it runs long after
            // this call has returned. The element is not kept, but the field it points to must
            // live as long as the menu entry.
            clic = [inserer, rubrique] { inserer(rubrique); };
        }
        TQxMenuItem* item = parent != nullptr ? parent->Ajouter(libelle, clic) : popup->Ajouter(libelle, clic);
        if (!e.Elements.empty())
            AjouterElements(e.Elements, inserer, popup, item);
    }
}

} // namespace
} // namespace frame_rich_text_lettre
namespace frtl = frame_rich_text_lettre;

// ---- spell check

TCorrecteurOrthographe::TCorrecteurOrthographe(QTextDocument* document) : QSyntaxHighlighter(document) {}

// The first call does the search for the dictionary; later ones reuse its result.
bool TCorrecteurOrthographe::DictionnairePresent() { return frtl::Dictionnaire() != nullptr; }

// Without a dictionary each word counts as known, so nothing is underlined and the check finds no
// fault. Callers that must tell this case apart ask DictionnairePresent first.
bool TCorrecteurOrthographe::MotConnu(const QString& mot)
{
    Hunspell* d = frtl::Dictionnaire();
    if (d == nullptr || mot.isEmpty())
        return true;
    QString m = mot;
    // The curly apostrophe becomes a straight one before the lookup, so that both spellings of an
    // elision get the same answer.
    m.replace(u'\u2019', u'\'');
    return d->spell(m.toStdString());
}

// Gives an empty list when there is no dictionary or no proposal.
QStringList TCorrecteurOrthographe::Suggestions(const QString& mot)
{
    QStringList r;
    if (Hunspell* d = frtl::Dictionnaire())
        for (const std::string& s : d->suggest(mot.toStdString()))
            r << QString::fromStdString(s);
    return r;
}

// Returns the start and length of each unknown word, in order, counted from the start of the given
// text. Both the underlining and the correction dialog use it on one block at a time, so they
// agree on what a fault is; the dialog adds the block's position to get a place in the document.
std::vector<std::pair<int, int>> TCorrecteurOrthographe::MotsInconnus(const QString& texte)
{
    std::vector<std::pair<int, int>> r;
    const int n = int(texte.size());
    for (int i = 0; i < n;) {
        // Field tags are jumped over whole, since their names are not prose to be corrected. An
        // unclosed « skips the rest of the block.
        if (texte[i] == u'\u00AB') {
            i = frtl::FinBalise(texte, i);
            continue;
        }
        if (!texte[i].isLetter()) {
            ++i;
            continue;
        }
        int fin = i;
        while (fin < n && frtl::EstLettreDeMot(texte[fin]))
            ++fin;
        // An elided article or pronoun ("l'", "qu'") is checked apart from its word.
        int debut = i;
        // With "l'école", the first pass stops at the apostrophe and checks "l'" (start 0, length
        // 2), the second checks "école" (start 2, length 5). The apostrophe stays with the part
        // before it, hence the + 1 in the length.
        while (debut < fin) {
            int coupe = debut;
            while (coupe < fin && texte[coupe] != u'\'' && texte[coupe] != u'\u2019')
                ++coupe;
            const int longueur = coupe < fin ? coupe - debut + 1 : coupe - debut;
            QString mot = texte.mid(debut, longueur);
            // A hyphen left hanging at the end is not part of the word and is not underlined. The
            // advance below still uses the uncut length, so the scan steps over it.
            while (mot.endsWith(u'-'))
                mot.chop(1);
            if (!mot.isEmpty() && !MotConnu(mot))
                r.emplace_back(debut, int(mot.size()));
            debut += longueur;
        }
        i = fin;
    }
    return r;
}

// Called by Qt for each block whose text changed, or for all of them on rehighlight. The format
// set here is laid over the display and does not enter the document's own character formats, so
// the underlining is never part of the letter.
void TCorrecteurOrthographe::highlightBlock(const QString& texte)
{
    QTextCharFormat faute;
    faute.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    faute.setUnderlineColor(Qt::red);
    for (const auto& [debut, longueur] : MotsInconnus(texte))
        setFormat(debut, longueur, faute);
}

// ---- the editor

TEditeurLettre::TEditeurLettre(QWidget* parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("WPRichText1"));
    // The built-in bars are hidden but keep computing their range and position, which the frame's
    // own bars and the rulers read.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setAcceptRichText(true);
    // The callback is read at each change, so it may be set after construction or left empty.
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (SurChangement)
            SurChangement();
    });
}

// The letterhead and frame are painted first so that the text comes out on top of them. The inner
// braces matter: they end this painter before the base class opens its own on the same viewport.
void TEditeurLettre::paintEvent(QPaintEvent* e)
{
    {
        QPainter p(viewport());
        // The editor lays the text out without page breaks: the pages of A4 are counted down its height.
        const QSizeF page(frtl::LargeurPageLettre, frtl::HauteurPageLettre);
        // One point of the page is one pixel here. A text 1000 points high gives ceil(1000 /
        // 841.9) = 2 pages, and an empty letter still shows one.
        const int pages =
            std::max(1, int(std::ceil(document()->documentLayout()->documentSize().height() / page.height())));
        // Moves the origin to the top of the document, so the page decoration scrolls along with
        // the text.
        p.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        for (int i = 0; i < pages && page.height() > 0; ++i) {
            p.save();
            p.translate(0, i * page.height());
            if (Courrier != nullptr && Courrier->Entete.AvecEntete)
                PeindreEntete(p, false, 72, false, 72);
            if (Courrier != nullptr && Courrier->Entete.AvecCadreAdresse)
                PeindreCadreFenetre(p, false, 72, false, 72);
            // The page's end, where the next one starts.
            p.setPen(QColor(0xA0, 0xA0, 0xA0));
            p.drawLine(QPointF(0, page.height() - 1), QPointF(page.width(), page.height() - 1));
            p.restore();
        }
    }
    QTextEdit::paintEvent(e);
}

// Ctrl with a letter is turned into its control character, A giving 1, B giving 2 and so on to 26,
// and offered to the letter's style shortcuts. When these do not take it, the key goes on to the
// editor, which keeps its usual shortcuts such as copy and paste.
void TEditeurLettre::keyPressEvent(QKeyEvent* e)
{
    if ((e->modifiers() & Qt::ControlModifier) != 0 && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z &&
        !isReadOnly()) {
        char16_t touche = char16_t(e->key() - Qt::Key_A + 1);
        QTextCursor curseur = textCursor();
        if (AppliquerRaccourciStyle(curseur, touche)) {
            // The cursor goes back first, because moving it makes the editor take its current
            // format from the text; the format set next would otherwise be lost.
            setTextCursor(curseur);
            // Typing goes on in the style switched.
            setCurrentCharFormat(curseur.charFormat());
            e->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(e);
}

// ---- the rulers

TRegleLettre::TRegleLettre(Qt::Orientation orientation, QTextEdit* editeur, QWidget* parent)
    : QWidget(parent), FOrientation(orientation), FEditeur(editeur)
{
    setObjectName(orientation == Qt::Horizontal ? QStringLiteral("WPRuler1") : QStringLiteral("WPVertRuler1"));
}

// Draws in steps of a quarter of a centimetre from the page's edge, shifted by the editor's scroll
// position. It depends on Disposer placing the ruler level with the editor, and on SuivreAscenseur
// asking for a repaint when the text scrolls.
void TRegleLettre::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), isEnabled() ? QColor(0xF4, 0xF4, 0xF0) : QColor(0xE0, 0xE0, 0xE0));
    p.setPen(isEnabled() ? Qt::black : Qt::gray);
    QFont police = font();
    police.setPixelSize(PetitsNombres ? 8 : 10);
    p.setFont(police);
    const bool horizontal = FOrientation == Qt::Horizontal;
    const int decalage = horizontal ? FEditeur->horizontalScrollBar()->value() : FEditeur->verticalScrollBar()->value();
    // At 72 points an inch, a centimetre is about 28.35 pixels, the scale the editor shows the
    // page at.
    const double cm = 72 / 2.54;
    const int longueur = horizontal ? width() : height();
    // Goes one centimetre past the end, so that a number centred just outside still shows the part
    // that falls inside.
    for (int i = 0; i * cm / 4 - decalage < longueur + cm; ++i) {
        const double x = i * cm / 4 - decalage;
        if (x < 0)
            continue;
        // Whole centimetres carry a number instead of a line, half ones a line of 6 pixels,
        // quarter ones a line of 4. Thus i = 6 is the long line at 1.5 cm and i = 8 the number 2
        // at about 57 pixels; zero gets neither.
        const int trait = i % 4 == 0 ? 0 : (i % 2 == 0 ? 6 : 4);
        if (i % 4 == 0 && i > 0) {
            const QString n = QString::number(i / 4);
            if (horizontal)
                p.drawText(QRectF(x - 10, 1, 20, frtl::EpaisseurRegle - 2), Qt::AlignCenter, n);
            else
                p.drawText(QRectF(1, x - 6, frtl::EpaisseurRegle - 2, 12), Qt::AlignCenter, n);
        } else if (trait > 0) {
            if (horizontal)
                p.drawLine(QPointF(x, frtl::EpaisseurRegle - trait), QPointF(x, frtl::EpaisseurRegle - 1));
            else
                p.drawLine(QPointF(frtl::EpaisseurRegle - trait, x), QPointF(frtl::EpaisseurRegle - 1, x));
        }
    }
}

// ---- the frame

TFrameRichTextLettre::TFrameRichTextLettre(QWidget* owner) : TQxSkinFrame(owner)
{
    setObjectName(QStringLiteral("FrameRichTextLettre"));
    PanelContainer = new QWidget(this);
    PanelContainer->setObjectName(QStringLiteral("PanelContainer"));
    WPToolBar1 = new QWidget(PanelContainer);
    WPToolBar1->setObjectName(QStringLiteral("WPToolBar1"));
    PanelEditeur = new QWidget(PanelContainer);
    PanelEditeur->setObjectName(QStringLiteral("PanelEditeur"));
    WPRichText1 = new TEditeurLettre(PanelEditeur);
    WPRuler1 = new TRegleLettre(Qt::Horizontal, WPRichText1, PanelContainer);
    WPVertRuler1 = new TRegleLettre(Qt::Vertical, WPRichText1, PanelContainer);
    HorzScrollBar = new TQxbsSkinScrollBar(Qt::Horizontal, PanelEditeur);
    HorzScrollBar->setObjectName(QStringLiteral("HorzScrollBar"));
    VertScrollBar = new TQxbsSkinScrollBar(Qt::Vertical, PanelEditeur);
    VertScrollBar->setObjectName(QStringLiteral("VertScrollBar"));
    for (TQxbsSkinScrollBar* barre : {HorzScrollBar, VertScrollBar}) {
        barre->setSingleStep(1);
        barre->hide();
    }

    // The letter works on the editor's own document, so the editor must exist first. The editor
    // then receives a plain pointer to the letter, which the frame continues to own.
    FCourrier = std::make_unique<TWinCourrier>(WPRichText1->document(), false);
    WPRichText1->Courrier = FCourrier.get();
    WPRichText1->SurChangement = [this] {
        if (SurModification)
            SurModification();
    };
    // Created without a document, so nothing is underlined until BrancherCorrecteur is called. It
    // has no parent either, which is why the destructor deletes it.
    FCorrecteur = new TCorrecteurOrthographe(nullptr);
    ConstruireBarreOutils();
    PopupMenuInsererRubrique = new TQxSkinPopupMenu(this);
    PopupMenuInsererRubrique->setObjectName(QStringLiteral("PopupMenuInsererRubrique"));

    // The editor's bars are ours: each follows the range and the position of the editor's own.
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        QScrollBar* interne = o == Qt::Horizontal ? WPRichText1->horizontalScrollBar() : WPRichText1->verticalScrollBar();
        TQxbsSkinScrollBar* externe = o == Qt::Horizontal ? HorzScrollBar : VertScrollBar;
        // The link runs both ways: the editor's bar updates the visible one through
        // SuivreAscenseur, which blocks signals while it does so, and a move of the visible bar
        // sets the editor's.
        connect(interne, &QScrollBar::rangeChanged, this, [this, o] { SuivreAscenseur(o); });
        connect(interne, &QScrollBar::valueChanged, this, [this, o] { SuivreAscenseur(o); });
        connect(externe, &QScrollBar::valueChanged, this, [interne](int v) { interne->setValue(v); });
    }
    ReglesAvecPetitsNombres(true);
    ViderEditeur();
    resize(600, 400);
}

TFrameRichTextLettre::~TFrameRichTextLettre()
{
    // The highlighter may not outlive the document it was attached to, which the editor owns.
    FCorrecteur->setDocument(nullptr);
    delete FCorrecteur;
    // The letter is a member and goes before the child widgets, which the base class deletes
    // later. The editor must not keep a pointer to it in between.
    WPRichText1->Courrier = nullptr;
}

void TFrameRichTextLettre::ConstruireBarreOutils()
{
    // Two rows: the text's format and editing above, the letter's own buttons below.
    auto* colonne = new QVBoxLayout(WPToolBar1);
    colonne->setContentsMargins(2, 1, 2, 1);
    colonne->setSpacing(1);
    auto* rangee = new QHBoxLayout;
    rangee->setSpacing(1);
    colonne->addLayout(rangee);
    // Takes the row by reference, as the button helper below does, so both follow the variable
    // when it is later pointed at the second row.
    const auto groupe = [&rangee] { rangee->addSpacing(4); };
    ComboPolice = new QFontComboBox(WPToolBar1);
    ComboPolice->setObjectName(QStringLiteral("ComboPolice"));
    ComboPolice->setFontFilters(QFontComboBox::ScalableFonts);
    ComboPolice->setMaximumWidth(150);
    connect(ComboPolice, &QFontComboBox::textActivated, this, [this](const QString& famille) {
        // A format holding just the family is merged, so size, weight and the rest stay as they
        // are. The signal comes from a choice by the user, not from a change made by the program.
        QTextCharFormat f;
        f.setFontFamilies(QStringList{famille});
        WPRichText1->mergeCurrentCharFormat(f);
    });
    rangee->addWidget(ComboPolice);
    ComboTaille = new QComboBox(WPToolBar1);
    ComboTaille->setObjectName(QStringLiteral("ComboTaille"));
    for (int t : {4, 6, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72})
        ComboTaille->addItem(QString::number(t));
    ComboTaille->setEditable(true);
    ComboTaille->setCurrentText(QStringLiteral("10"));
    ComboTaille->setMaximumWidth(50);
    connect(ComboTaille, &QComboBox::textActivated, this, [this](const QString& texte) {
        bool ok = false;
        const double taille = texte.toDouble(&ok);
        // The box can be typed in: text that is no number, or a size under 4, leaves the letter
        // unchanged.
        if (!ok || taille < 4)
            return;
        QTextCharFormat f;
        f.setFontPointSize(taille);
        WPRichText1->mergeCurrentCharFormat(f);
    });
    rangee->addWidget(ComboTaille);
    groupe();
    const auto bouton = [this, &rangee](const char* nom, const QString& texte, const char* conseil,
                                        std::function<void()> action) {
        auto* b = new QToolButton(WPToolBar1);
        b->setObjectName(QString::fromLatin1(nom));
        b->setText(texte);
        b->setToolTip(TexteTraduit(conseil));
        b->setAutoRaise(true);
        b->setFixedSize(22, 22);
        connect(b, &QToolButton::clicked, this, std::move(action));
        rangee->addWidget(b);
        return b;
    };
    // Makes an action from a setting function, which gets an empty format to fill and the current
    // one to read. Merging the result touches nothing but the property set. The current format is
    // that of the cursor, so a selection of mixed text ends up all in one state.
    const auto styler = [this](auto reglage) {
        return [this, reglage] {
            QTextCharFormat f;
            reglage(f, WPRichText1->currentCharFormat());
            WPRichText1->mergeCurrentCharFormat(f);
        };
    };
    bouton("BtnGras", QStringLiteral("G"), "FicAffLettreTypeOutilGras",
           styler([](QTextCharFormat& f, const QTextCharFormat& a) {
               // Weights from DemiBold up count as bold and go back to normal, so a font's
               // semi-bold text is switched off rather than made heavier.
               f.setFontWeight(a.fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
           }))
        ->setStyleSheet(QStringLiteral("font-weight: bold"));
    bouton("BtnItalique", QStringLiteral("I"), "FicAffLettreTypeOutilItalique",
           styler([](QTextCharFormat& f, const QTextCharFormat& a) { f.setFontItalic(!a.fontItalic()); }))
        ->setStyleSheet(QStringLiteral("font-style: italic"));
    bouton("BtnSouligne", QStringLiteral("S"), "FicAffLettreTypeOutilSouligne",
           styler([](QTextCharFormat& f, const QTextCharFormat& a) { f.setFontUnderline(!a.fontUnderline()); }))
        ->setStyleSheet(QStringLiteral("text-decoration: underline"));
    groupe();
    const std::tuple<const char*, Qt::Alignment, const char*> alignements[] = {
        {"BtnGauche", Qt::AlignLeft, "FicAffLettreTypeOutilGauche"},
        {"BtnCentre", Qt::AlignHCenter, "FicAffLettreTypeOutilCentre"},
        {"BtnDroite", Qt::AlignRight, "FicAffLettreTypeOutilDroite"},
        {"BtnJustifie", Qt::AlignJustify, "FicAffLettreTypeOutilJustifie"}};
    // The copy named in the capture is needed because a structured binding cannot be captured by
    // its plain name in C++17.
    for (const auto& [nom, a, conseil] : alignements)
        bouton(nom, QString(), conseil, [this, a = a] { WPRichText1->setAlignment(a); })
            ->setIcon(frtl::IconeAlignement(a));
    groupe();
    bouton("BtnAnnuler", QStringLiteral("\u21B6"), "FicAffLettreTypeOutilAnnuler", [this] { WPRichText1->undo(); });
    bouton("BtnRefaire", QStringLiteral("\u21B7"), "FicAffLettreTypeOutilRefaire", [this] { WPRichText1->redo(); });
    bouton("BtnCouper", QStringLiteral("\u2702"), "FicAffLettreTypeOutilCouper", [this] { WPRichText1->cut(); });
    bouton("BtnCopier", QString(), "FicAffLettreTypeOutilCopier", [this] { WPRichText1->copy(); })
        ->setIcon(frtl::IconeCopie(false));
    bouton("BtnColler", QString(), "FicAffLettreTypeOutilColler", [this] { WPRichText1->paste(); })
        ->setIcon(frtl::IconeCopie(true));
    rangee->addStretch(1);
    // The variable now designates the second row; the spacing and buttons above have already gone
    // into the first.
    rangee = new QHBoxLayout;
    rangee->setSpacing(4);
    colonne->addLayout(rangee);

    SBCadreAdresse = new TVokSpeedButton(WPToolBar1);
    SBCadreAdresse->setObjectName(QStringLiteral("SBCadreAdresse"));
    // A group of one button that may be entirely up works as a switch: it stays down or up between
    // clicks, and SBCadreAdresseClick reads that state.
    SBCadreAdresse->SetGroupIndex(1);
    SBCadreAdresse->SetAllowAllUp(true);
    SBCadreAdresse->SetGlyphTransparentColor(clFuchsia);
    SBCadreAdresse->SetGlyph(ImageRessource("CadreAdresseLettre"));
    SBCadreAdresse->setToolTip(TexteTraduit("FicAffLettreTypeHintCadreAdresse"));
    SBCadreAdresse->setFixedSize(24, 22);
    SBCadreAdresse->OnClick = [this] { SBCadreAdresseClick(); };
    rangee->addWidget(SBCadreAdresse);
    CheckBoxEnteteEtablissement = new TQxSkinCheckBox(WPToolBar1);
    CheckBoxEnteteEtablissement->setObjectName(QStringLiteral("CheckBoxEnteteEtablissement"));
    CheckBoxEnteteEtablissement->SetCaption(TexteTraduit("FicAffLettreTypeAvecEntete"));
    CheckBoxEnteteEtablissement->setToolTip(TexteTraduit("FicAffLettreTypeHintEnteteEtablissement"));
    CheckBoxEnteteEtablissement->setFixedSize(CheckBoxEnteteEtablissement->LargeurTexte() + 24, 22);
    CheckBoxEnteteEtablissement->OnClick = [this](QObject*) { CheckBoxEnteteEtablissementClick(); };
    rangee->addWidget(CheckBoxEnteteEtablissement);
    VokSBInsererRubrique = new TVokSpeedButton(WPToolBar1);
    VokSBInsererRubrique->setObjectName(QStringLiteral("VokSBInsererRubrique"));
    VokSBInsererRubrique->SetCaption(TexteTraduit("FicAffLettreTypeInserer"));
    VokSBInsererRubrique->setToolTip(TexteTraduit("FicAffLettreTypeHintInsererRubrique"));
    VokSBInsererRubrique->setFixedSize(fontMetrics().horizontalAdvance(VokSBInsererRubrique->Caption()) + 40, 22);
    VokSBInsererRubrique->OnClick = [this] { VokSBInsererRubriqueClick(); };
    rangee->addWidget(VokSBInsererRubrique);
    const auto image = [this, rangee](const char* nom, const char* imageBouton, const char* conseil,
                                      std::function<void()> clic) {
        auto* b = new TQxFlatBoutonImage(WPToolBar1);
        b->setObjectName(QString::fromLatin1(nom));
        TQxFlatBoutonImage::ChargerImageBouton(*b, imageBouton);
        // The layout gives a widget without size hint no room: the button keeps the size of its picture.
        b->setFixedSize(b->size());
        b->setToolTip(TexteTraduit(conseil));
        b->OnClick = [clic = std::move(clic)](QObject*) { clic(); };
        rangee->addWidget(b);
        return b;
    };
    FlatABC = image("FlatABC", "CorrecteurOrthographe", "FicAffLettreTypeHintCorrecteur", [this] { LancerLeCorrecteur(); });
    BtnInsertImage =
        image("BtnInsertImage", "InsererImage", "FicAffLettreTypeHintImage", [this] { BtnInsertImageClick(); });
    rangee->addStretch(1);
}

void TFrameRichTextLettre::resizeEvent(QResizeEvent* e)
{
    TQxSkinFrame::resizeEvent(e);
    Disposer();
}

// Places the parts from the top down, each hidden one leaving its room to the rest. At 600 by 400
// with everything shown, the tool bar takes 50 and the ruler 18, so the editor panel starts at
// (18, 68) and measures 582 by 332.
void TFrameRichTextLettre::Disposer()
{
    PanelContainer->setGeometry(rect());
    int haut = 0;
    // Asks whether the bar was hidden, not whether it is visible: before the frame itself is on
    // screen nothing is visible, and the layout would leave no room for the bar.
    if (!WPToolBar1->isHidden()) {
        WPToolBar1->setGeometry(0, 0, width(), frtl::HauteurBarre);
        haut = frtl::HauteurBarre;
    }
    int gauche = 0;
    if (!WPRuler1->isHidden()) {
        WPRuler1->setGeometry(frtl::EpaisseurRegle, haut, std::max(0, width() - frtl::EpaisseurRegle), frtl::EpaisseurRegle);
        WPVertRuler1->setGeometry(0, haut + frtl::EpaisseurRegle, frtl::EpaisseurRegle,
                                  std::max(0, height() - haut - frtl::EpaisseurRegle));
        haut += frtl::EpaisseurRegle;
        gauche = frtl::EpaisseurRegle;
    }
    PanelEditeur->setGeometry(gauche, haut, std::max(0, width() - gauche), std::max(0, height() - haut));
    PanelEditeurResize();
}

// A visible bar takes its 16 pixels from the editor, and each bar stops short of the corner where
// the two would meet. With both shown, a panel of 582 by 332 leaves the text 566 by 316.
void TFrameRichTextLettre::PanelEditeurResize()
{
    const int l = PanelEditeur->width(), h = PanelEditeur->height();
    const int bas = HorzScrollBar->isHidden() ? 0 : frtl::EpaisseurAscenseur;
    const int droite = VertScrollBar->isHidden() ? 0 : frtl::EpaisseurAscenseur;
    WPRichText1->setGeometry(0, 0, std::max(0, l - droite), std::max(0, h - bas));
    VertScrollBar->setGeometry(l - frtl::EpaisseurAscenseur, 0, frtl::EpaisseurAscenseur, std::max(0, h - bas));
    HorzScrollBar->setGeometry(0, h - frtl::EpaisseurAscenseur, std::max(0, l - droite), frtl::EpaisseurAscenseur);
}

// Copies range, page step and position from the editor's hidden bar to the visible one, and hides
// the latter when there is nothing to scroll.
void TFrameRichTextLettre::SuivreAscenseur(Qt::Orientation orientation)
{
    QScrollBar* interne =
        orientation == Qt::Horizontal ? WPRichText1->horizontalScrollBar() : WPRichText1->verticalScrollBar();
    TQxbsSkinScrollBar* barre = orientation == Qt::Horizontal ? HorzScrollBar : VertScrollBar;
    const bool avant = !barre->isHidden();
    const int plage = interne->maximum() - interne->minimum();
    if (plage <= 0)
        barre->hide();
    else {
        // Setting the range can move the value, and that signal would be written back into the
        // editor's bar before its real position has been copied.
        const QSignalBlocker bloque(barre);
        barre->setRange(interne->minimum(), interne->maximum());
        barre->setPageStep(interne->pageStep());
        barre->setSingleStep(std::max(1, interne->singleStep()));
        barre->setValue(interne->value());
        barre->show();
    }
    // The layout is redone just when the bar appeared or vanished. Doing so resizes the editor,
    // which may change its ranges and lead back here; the test lets this settle.
    if (avant != !barre->isHidden())
        PanelEditeurResize();
    WPRuler1->update();
    WPVertRuler1->update();
}

void TFrameRichTextLettre::ReglesAvecPetitsNombres(bool petits)
{
    WPRuler1->PetitsNombres = petits;
    WPVertRuler1->PetitsNombres = petits;
    WPRuler1->update();
    WPVertRuler1->update();
}

// Gives an empty letter with its page, margins and font. The formats are set after the clearing,
// which would otherwise discard them. Side margins of 67.15 points leave 595.3 - 134.3 = 461
// points for the text.
void TFrameRichTextLettre::ViderEditeur()
{
    QTextDocument* d = WPRichText1->document();
    d->clear();
    d->setPageSize(QSizeF(frtl::LargeurPageLettre, frtl::HauteurPageLettre));
    QTextFrameFormat racine = d->rootFrame()->frameFormat();
    racine.setLeftMargin(frtl::MargeLettreTwips / frtl::TwipsParPointLettre);
    racine.setRightMargin(frtl::MargeLettreTwips / frtl::TwipsParPointLettre);
    // Top and bottom as a letter file gives them when it names none; the text in Arial 10 like the address
    // block, so that the lines before it measure as the block is laid out for.
    racine.setTopMargin(frtl::MargeHauteLettreTwips / frtl::TwipsParPointLettre);
    racine.setBottomMargin(frtl::MargeHauteLettreTwips / frtl::TwipsParPointLettre);
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(10);
    d->setDefaultFont(police);
    d->rootFrame()->setFrameFormat(racine);
    // Lines break at the width of the page, not of the window, so resizing the frame does not move
    // the text.
    WPRichText1->setLineWrapMode(QTextEdit::FixedPixelWidth);
    WPRichText1->setLineWrapColumnOrWidth(int(frtl::LargeurPageLettre));
    // Comes after the format changes, which themselves mark the document as modified.
    d->setModified(false);
    WPRichText1->moveCursor(QTextCursor::Start);
}

// Switches the whole frame between editing and display. The tool bar needs both this permission
// and its display option, a rule FixerOptionsAffichage applies as well; the two must stay in step.
void TFrameRichTextLettre::AutoriserModification(bool autoriser)
{
    FModificationAutorisee = autoriser;
    WPRuler1->setEnabled(autoriser);
    WPVertRuler1->setEnabled(autoriser);
    WPToolBar1->setVisible(autoriser && (FOptionsAffichage & 4) != 0);
    // Must precede the interaction flags: setReadOnly sets flags of its own, which would let the
    // text be selected with the mouse.
    WPRichText1->setReadOnly(!autoriser);
    // Read-only: no caret, no selection, no focus.
    WPRichText1->setTextInteractionFlags(autoriser ? Qt::TextEditorInteraction : Qt::NoTextInteraction);
    WPRichText1->setFocusPolicy(autoriser ? Qt::StrongFocus : Qt::NoFocus);
    if (!autoriser) {
        QTextCursor c = WPRichText1->textCursor();
        c.clearSelection();
        WPRichText1->setTextCursor(c);
    }
    VokSBInsererRubrique->setEnabled(autoriser);
    SBCadreAdresse->setEnabled(autoriser);
    Disposer();
}

// Carries the letter's settings to the buttons, the opposite way from the two click handlers. To
// be called when these settings have changed other than by a click.
void TFrameRichTextLettre::SynchroniserBoutons()
{
    CheckBoxEnteteEtablissement->SetChecked(FCourrier->Entete.AvecEntete);
    SBCadreAdresse->SetDown(FCourrier->Entete.AvecCadreAdresse);
}

void TFrameRichTextLettre::BrancherCorrecteur()
{
    WPRichText1->moveCursor(QTextCursor::Start);
    // Attaches the checker just once; later calls merely check the text again.
    if (FCorrecteur->document() != WPRichText1->document())
        FCorrecteur->setDocument(WPRichText1->document());
    // At once, not when the events are next handled.
    FCorrecteur->rehighlight();
}

// Bit 1 shows the insert button, bit 2 both rulers, bit 4 the tool bar. The value 6 thus gives
// rulers and tool bar without the insert button, which sits in the tool bar and so needs bit 4
// too.
void TFrameRichTextLettre::FixerOptionsAffichage(uint8_t options)
{
    FOptionsAffichage = options;
    VokSBInsererRubrique->setVisible((options & 1) != 0);
    WPRuler1->setVisible((options & 2) != 0);
    WPVertRuler1->setVisible((options & 2) != 0);
    WPToolBar1->setVisible((options & 4) != 0 && FModificationAutorisee);
    Disposer();
}

// Rebuilds the menu from the letter's fields each time it is opened, so it matches their present
// state. PreparerRubriques has to run before the menu is described.
void TFrameRichTextLettre::ConstruireMenuRubriques()
{
    PopupMenuInsererRubrique->clear();
    // The old entries are deleted later, since deleting them at once would alter the list of
    // children this loop walks through.
    for (QObject* enfant : PopupMenuInsererRubrique->children())
        if (auto* item = qobject_cast<TQxMenuItem*>(enfant))
            item->deleteLater();
    FCourrier->PreparerRubriques();
    frtl::AjouterElements(FCourrier->Rubriques().ConstruireMenu(),
                          [this](const TRubriqueItem* r) { InsererRubrique(r); }, PopupMenuInsererRubrique, nullptr);
}

// Text and table fields go in as their tag, in place of the selection; an address block is built
// by its own function from the field's group. Other kinds, a null field or a read-only letter
// change nothing.
void TFrameRichTextLettre::InsererRubrique(const TRubriqueItem* rubrique)
{
    if (rubrique == nullptr || WPRichText1->isReadOnly())
        return;
    if (rubrique->Genre == GenreRubrique::Texte || rubrique->Genre == GenreRubrique::Tableau)
        WPRichText1->textCursor().insertText(QString::fromStdString(rubrique->Balise()));
    else if (rubrique->Genre == GenreRubrique::BlocAdresse)
        InsererBlocAdresse(*FCourrier, rubrique->Groupe);
    else
        return;
    FCourrier->Rafraichir();
    WPRichText1->viewport()->update();
    // The click on the menu took the focus away; giving it back lets typing go on after the
    // inserted field.
    WPRichText1->setFocus();
}

void TFrameRichTextLettre::VokSBInsererRubriqueClick()
{
    ConstruireMenuRubriques();
    const QPoint bas = VokSBInsererRubrique->mapToGlobal(QPoint(0, VokSBInsererRubrique->height()));
    PopupMenuInsererRubrique->Popup(bas.x(), bas.y());
}

// The frame is painted by the editor and is no part of the text, so the viewport needs an explicit
// repaint. The header box below works the same way.
void TFrameRichTextLettre::SBCadreAdresseClick()
{
    FCourrier->DefinirAvecCadreAdresse(SBCadreAdresse->Down());
    FCourrier->Rafraichir();
    WPRichText1->viewport()->update();
}

void TFrameRichTextLettre::CheckBoxEnteteEtablissementClick()
{
    FCourrier->DefinirAvecEntete(CheckBoxEnteteEtablissement->Checked());
    FCourrier->Rafraichir();
    WPRichText1->viewport()->update();
}

// Walks the blocks from the start of the letter to its end. The lambdas share the local state
// below by reference, which holds because exec does not return before the dialog is closed.
void TFrameRichTextLettre::LancerLeCorrecteur()
{
    BrancherCorrecteur();
    if (!TCorrecteurOrthographe::DictionnairePresent()) {
        AfficherMessage(true, TraduireCle("FicAffLettreTypeSansDictionnaire"), "", true, 0, BoutonsMessage::OK, 0);
        return;
    }
    // Each unknown word in turn, selected in the editor: replaced by a proposal, or left.
    QDialog dialogue(this);
    dialogue.setObjectName(QStringLiteral("DialogueCorrecteur"));
    dialogue.setWindowTitle(TexteTraduit("FicAffLettreTypeCorrecteurTitre"));
    auto* colonne = new QVBoxLayout(&dialogue);
    auto* mot = new QLabel(&dialogue);
    auto* propositions = new QListWidget(&dialogue);
    auto* boutons = new QHBoxLayout;
    auto* remplacer = new QPushButton(TexteTraduit("FicAffLettreTypeCorrecteurRemplacer"), &dialogue);
    auto* ignorer = new QPushButton(TexteTraduit("FicAffLettreTypeCorrecteurIgnorer"), &dialogue);
    auto* fermer = new QPushButton(TexteTraduit("FicAffLettreTypeCorrecteurFermer"), &dialogue);
    colonne->addWidget(mot);
    colonne->addWidget(propositions);
    boutons->addWidget(remplacer);
    boutons->addWidget(ignorer);
    boutons->addWidget(fermer);
    colonne->addLayout(boutons);
    QTextDocument* d = WPRichText1->document();
    QTextBlock bloc = d->begin();
    std::vector<std::pair<int, int>> fautes;
    size_t indice = 0;
    int ignores = 0;
    QTextCursor courant;
    // Selects the next unknown word and fills the dialog, or returns false once past the last
    // block. An exhausted or cleared list makes it read the current block afresh, resuming at the
    // number of words already left there.
    const auto suivant = [&]() -> bool {
        while (bloc.isValid()) {
            if (indice >= fautes.size()) {
                fautes = TCorrecteurOrthographe::MotsInconnus(bloc.text());
                indice = size_t(ignores);
                ignores = 0;
            }
            if (indice < fautes.size()) {
                courant = QTextCursor(d);
                // Word positions count from the start of the block. The anchor is put on the first
                // letter and kept while the position moves to the end, so the word becomes the
                // selection that a replacement overwrites.
                courant.setPosition(bloc.position() + fautes[indice].first);
                courant.setPosition(bloc.position() + fautes[indice].first + fautes[indice].second,
                                    QTextCursor::KeepAnchor);
                WPRichText1->setTextCursor(courant);
                mot->setText(TexteTraduit("FicAffLettreTypeCorrecteurMot") + QStringLiteral(" \u00AB\u00A0") +
                             courant.selectedText() + QStringLiteral("\u00A0\u00BB"));
                propositions->clear();
                propositions->addItems(TCorrecteurOrthographe::Suggestions(courant.selectedText()));
                // The first proposal is selected beforehand, so it can be accepted with a single
                // click.
                propositions->setCurrentRow(0);
                return true;
            }
            bloc = bloc.next();
            fautes.clear();
            indice = 0;
        }
        return false;
    };
    // The words left in place are skipped when the block is looked at again.
    const auto avancer = [&](bool remplace) {
        if (remplace && propositions->currentItem() != nullptr)
            courant.insertText(propositions->currentItem()->text());
        // A replacement shifts the words after it, so the list is dropped and made again. If the
        // first of three faults is left, the search resumes at index 1; if the second is then
        // replaced by a known word, it drops out of the list and index 1 is already the third.
        ignores = int(indice) + (remplace ? 0 : 1);
        fautes.clear();
        indice = 0;
        if (!suivant())
            dialogue.accept();
    };
    connect(remplacer, &QPushButton::clicked, &dialogue, [&] { avancer(true); });
    connect(ignorer, &QPushButton::clicked, &dialogue, [&] { avancer(false); });
    connect(fermer, &QPushButton::clicked, &dialogue, &QDialog::reject);
    // The first search is made before the dialog opens, so a letter without faults gets a message
    // and no empty window.
    if (!suivant()) {
        AfficherMessage(true, TraduireCle("FicAffLettreTypeCorrecteurAucuneFaute"), "", true, 0, BoutonsMessage::OK, 0);
        return;
    }
    dialogue.exec();
    FCorrecteur->rehighlight();
}

// A cancelled file choice gives an empty path and ends here without a message, unlike a picture
// that cannot be read.
void TFrameRichTextLettre::BtnInsertImageClick()
{
    const QString filtre = TexteTraduit("WinConstFiltreBmp") + QStringLiteral(";;") + TexteTraduit("WinConstFiltreJpg");
    const QString chemin = QFileDialog::getOpenFileName(this, QString(), QString(), filtre);
    if (chemin.isEmpty() || WPRichText1->isReadOnly())
        return;
    if (!InsererImage(chemin))
        AfficherMessage(true, TraduireCleFormat("FicAffLettreTypeImageIllisible_S", {chemin.toStdString()}), "", true, 0,
                        BoutonsMessage::OK, 0);
}

// Returns false, with the letter unchanged, when the file cannot be loaded as a picture. Whether
// the letter may be edited is tested by BtnInsertImageClick, not here.
bool TFrameRichTextLettre::InsererImage(const QString& chemin)
{
    QImage image;
    if (!image.load(chemin) || image.isNull())
        return false;
    WPRichText1->setFocus();
    QTextDocument* d = WPRichText1->document();
    // The document finds a picture by name. The character count in front sets apart files of the
    // same name from different folders when the text has grown in between.
    const QUrl nom(QStringLiteral("image-%1").arg(d->characterCount()) + QFileInfo(chemin).fileName());
    // Registered before the insertion, so that the name resolves as soon as the text is laid out.
    // The document holds the picture itself and no longer depends on the file.
    d->addResource(QTextDocument::ImageResource, nom, image);
    QTextImageFormat f;
    f.setName(nom.toString());
    // Wider than the text: brought down to the width between the margins.
    const double largeur = frtl::LargeurPageLettre - d->rootFrame()->frameFormat().leftMargin() -
                           d->rootFrame()->frameFormat().rightMargin();
    f.setWidth(std::min<double>(image.width(), largeur));
    // The height follows the width actually used, which keeps the proportions: with 461 points
    // available, a picture of 1200 by 600 becomes 461 by 230.5, while one of 200 by 100 keeps its
    // size.
    f.setHeight(image.height() * f.width() / std::max(1, image.width()));
    WPRichText1->textCursor().insertImage(f);
    return true;
}
