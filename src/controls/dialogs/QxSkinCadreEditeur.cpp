#include "controls/dialogs/QxSkinCadreEditeur.h"
#include "framework/base/Crochets.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/skin/QxSkinControles.h"
#include "platform/LectureBornee.h"

#include <QtCore/QUrl>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QDesktopServices>
#include <QtGui/QTextDocument>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextBrowser>

#include <cmath>
#include <system_error>

namespace fs = std::filesystem;

CrochetsCadreEditeur& CrochetsDuCadreEditeur()
{
    static CrochetsCadreEditeur crochets;
    return crochets;
}

void InscrireQxSkinCadreEditeur()
{
    VOK_UNITE_INSCRITE();
    VOK_INSCRIRE_CROCHETS(CrochetsDuCadreEditeur);
    CrochetsDuCadreEditeur().OuvrirUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

bool LienWebOuvrable(const QString& lien)
{
    const QUrl url(lien, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return false;
    const QString schema = url.scheme();
    return (schema == QLatin1String("http") || schema == QLatin1String("https")) && !url.host().isEmpty();
}

std::optional<fs::path> FichierDansDossier(const fs::path& dossier, const std::string& nom)
{
    if (nom.empty())
        return std::nullopt;
    const fs::path relatif(nom);
    if (relatif.is_absolute() || relatif.has_root_path())
        return std::nullopt;
    for (const fs::path& partie : relatif)
        if (partie == "..")
            return std::nullopt;
    return dossier / relatif;
}

namespace {

int32_t TwipsVersPixels(int32_t twips, int32_t dpi)
{
    return static_cast<int32_t>(std::lround(static_cast<double>(twips) * dpi / 1440.0));
}

int32_t PixelsVersTwips(int32_t pixels, int32_t dpi)
{
    return dpi > 0 ? static_cast<int32_t>(std::lround(static_cast<double>(pixels) * 1440.0 / dpi)) : 0;
}

} // namespace

TQxSkinCadreEditeur::TQxSkinCadreEditeur(QWidget* owner) : TQxFrame(owner)
{
}

TQxSkinCadreEditeur::~TQxSkinCadreEditeur()
{
    // The children go after this frame's members: none of their signals may reach it meanwhile.
    if (FEditeur != nullptr) {
        FEditeur->document()->documentLayout()->disconnect(this);
        FEditeur->verticalScrollBar()->disconnect(this);
        FEditeur->horizontalScrollBar()->disconnect(this);
        FEditeur->disconnect(this);
        FScrollBarVert->disconnect(this);
        FScrollBarHor->disconnect(this);
    }
}

std::optional<fs::path> TQxSkinCadreEditeur::DossierFichiers()
{
    return DossierAides();
}

int32_t TQxSkinCadreEditeur::Dpi() const
{
    const int dpi = logicalDpiY();
    return dpi > 0 ? dpi : 96;
}

void TQxSkinCadreEditeur::ConstruireControles()
{
    FEditeur = new QTextBrowser(this);
    FEditeur->setObjectName(QStringLiteral("Editeur"));
    FEditeur->setFrameShape(QFrame::NoFrame);
    FEditeur->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FEditeur->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FEditeur->setOpenLinks(false);
    FEditeur->setOpenExternalLinks(false);
    FEditeur->document()->setDocumentMargin(0);
    QPalette palette = FEditeur->palette();
    palette.setColor(QPalette::Base, Qt::white);
    FEditeur->setPalette(palette);
    FEditeur->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: blue; text-decoration: underline; }"));

    FScrollBarHor = new TQxbsSkinScrollBar(Qt::Horizontal, this);
    FScrollBarHor->setObjectName(QStringLiteral("FScrollBarHor"));
    FScrollBarHor->SetNomElement("hscrollbar");
    FScrollBarHor->setPageStep(30);
    FScrollBarHor->hide();
    FScrollBarVert = new TQxbsSkinScrollBar(Qt::Vertical, this);
    FScrollBarVert->setObjectName(QStringLiteral("FScrollBarVert"));
    FScrollBarVert->SetNomElement("vscrollbar");
    FScrollBarVert->setPageStep(10);
    FScrollBarVert->hide();

    connect(FScrollBarVert, &QScrollBar::valueChanged, this, [this](int position) {
        if (!FSynchroVert)
            FEditeur->verticalScrollBar()->setValue(position);
    });
    connect(FScrollBarHor, &QScrollBar::valueChanged, this, [this](int position) {
        if (!FSynchroHor)
            FEditeur->horizontalScrollBar()->setValue(position);
    });
    connect(FEditeur->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { DefilementEditeur(); });
    connect(FEditeur->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { DefilementEditeur(); });
    connect(FEditeur, &QTextEdit::cursorPositionChanged, this, [this] { CurseurDeplace(); });
    // A text that grows or shrinks (typing, a new text, a new width) is a text height to compare.
    connect(FEditeur->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { CurseurDeplace(); });
    connect(FEditeur, &QTextBrowser::anchorClicked, this, [this](const QUrl& lien) { LienClique(lien); });

    // Initialisation.
    FHauteurTexte = 1;
    FSynchroVert = FSynchroHor = false;
    FEditeur->move(0, 0);
    FEditeur->verticalScrollBar()->setValue(0);
    FEditeur->horizontalScrollBar()->setValue(0);
    FEnTete = TEnTeteTexte();
    FEnTete.Unite = TUniteEnTete::Centimetres;
    FEnTete.LargeurPage = PixelsVersTwips(width(), Dpi());
    FEnTete.HauteurPage = PixelsVersTwips(height(), Dpi());
    SetOptionsEdition(OptionsEditionInitiales);
    SetMode(QxMVisualisation);
    FTypeEditeur = QxAucun;
    FFichierRTF.clear();
    AjusterPage();
}

void TQxSkinCadreEditeur::resizeEvent(QResizeEvent* e)
{
    TQxFrame::resizeEvent(e);
    if (FEditeur != nullptr)
        AjusterPage();
}

void TQxSkinCadreEditeur::SetMode(TQxModeEditeur mode)
{
    FMode = mode;
    if (FEditeur == nullptr)
        return;
    FEditeur->setReadOnly(mode != QxMConception);
    SetOptionsSupplementaires(mode == QxMConception ? 0u : OptionsSupplementairesVisualisation);
}

void TQxSkinCadreEditeur::SetOptionsEdition(uint32_t options)
{
    FOptions = options;
    if (FEditeur != nullptr)
        FEditeur->setUndoRedoEnabled((options & wpActivateUndo) != 0);
}

void TQxSkinCadreEditeur::SetOptionsSupplementaires(uint32_t options)
{
    FOptionsSupplementaires = options;
    if (FEditeur == nullptr)
        return;
    Qt::TextInteractionFlags drapeaux = Qt::LinksAccessibleByMouse;
    if (FMode == QxMConception)
        drapeaux |= Qt::TextEditorInteraction;
    else if ((options & wpDisableSelection) == 0)
        drapeaux |= Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    FEditeur->setTextInteractionFlags(drapeaux);
    const Qt::FocusPolicy focus = (options & wpDisableGetFocus) != 0 ? Qt::NoFocus : Qt::StrongFocus;
    FEditeur->setFocusPolicy(focus);
    FEditeur->viewport()->setFocusPolicy(focus);
    if (focus == Qt::NoFocus && FEditeur->hasFocus())
        FEditeur->clearFocus();
}

void TQxSkinCadreEditeur::SetFichierRTF(const QString& nom)
{
    FFichierRTF = nom;
    if (FEditeur == nullptr || nom.isEmpty())
        return;
    const auto dossier = DossierFichiers();
    const auto chemin = dossier ? FichierDansDossier(*dossier, nom.toStdString() + ".html") : std::nullopt;
    const auto texte = chemin ? LireFichierBorne(*chemin, TailleMaxFichier) : std::nullopt;
    if (!texte) {
        // Not there, or not ours to read: the name is forgotten and the text stays.
        FFichierRTF.clear();
        return;
    }
    FEditeur->setHtml(QString::fromUtf8(texte->data(), static_cast<qsizetype>(texte->size())));
    AjusterTailleAuTexte();
    update();
}

void TQxSkinCadreEditeur::SetEnTeteEditeur(const TEnTeteTexte& entete)
{
    FEnTete = entete;
    AjusterTailleAuTexte();
}

QString TQxSkinCadreEditeur::ContenuRTF() const
{
    return FEditeur != nullptr ? FEditeur->toHtml() : QString();
}

void TQxSkinCadreEditeur::SetContenuRTF(const QString& html)
{
    if (FEditeur == nullptr)
        return;
    FEditeur->setHtml(html);
    MettreAJourBarres();
}

int32_t TQxSkinCadreEditeur::HauteurTexte() const
{
    if (FEditeur == nullptr)
        return 0;
    return static_cast<int32_t>(std::ceil(FEditeur->document()->documentLayout()->documentSize().height()));
}

void TQxSkinCadreEditeur::AjusterTailleAuTexte()
{
    const int32_t largeur = TwipsVersPixels(FEnTete.LargeurPage, Dpi());
    const int32_t hauteur = TwipsVersPixels(FEnTete.HauteurPage, Dpi());
    TQxCustomBoiteDeDialogue* boite = FTypeEditeur >= QxBoite && FTypeEditeur <= QxAide
                                          ? BoiteDeDialogueParente(this)
                                          : nullptr;
    FEditeur->resize(largeur, hauteur);
    if (boite != nullptr) {
        boite->SetClientHeight(hauteur);
        boite->SetClientWidth(largeur);
    }
    // The frame fills the client of its box: it takes that size now, a box not yet shown placing its
    // aligned controls only when it shows.
    resize(largeur, hauteur);
    AjusterPage();
}

void TQxSkinCadreEditeur::AjusterPage()
{
    if (FEditeur == nullptr)
        return;
    const int32_t w = width();
    const int32_t h = height();
    FScrollBarVert->hide();
    FScrollBarHor->hide();
    FScrollBarVert->setGeometry(w - LargeurBarre, 0, LargeurBarre, h);
    FScrollBarHor->setGeometry(0, h - LargeurBarre, w, LargeurBarre);
    FHauteurPageTwips = PixelsVersTwips(h, Dpi());
    FLargeurPageTwips = PixelsVersTwips(w, Dpi());
    FEnTete.HauteurPage = FHauteurPageTwips;
    FEnTete.LargeurPage = FLargeurPageTwips;
    FEditeur->setGeometry(0, 0, w, h);
    MettreAJourBarres();
}

void TQxSkinCadreEditeur::MettreAJourBarres()
{
    if (FEditeur == nullptr || FEnAjustement)
        return;
    FEnAjustement = true;
    const int32_t w = width();
    const int32_t h = height();
    const bool vertAvant = !FScrollBarVert->isHidden();
    const bool horAvant = !FScrollBarHor->isHidden();
    const int32_t t = HauteurTexte();
    FHauteurTexte = t;
    const bool vert = h < t;
    const bool hor = vert;
    if (vert != vertAvant) {
        FEditeur->resize(vert ? w - LargeurBarre : w, hor ? h - LargeurBarre : h);
        // The narrower editor may have rewrapped its text.
        FHauteurTexte = HauteurTexte();
    }
    FScrollBarVert->setVisible(vert);
    FScrollBarHor->setVisible(hor);
    if (vert) {
        if (!vertAvant)
            FScrollBarVert->setGeometry(w - LargeurBarre, 0, LargeurBarre, hor ? h - LargeurBarre : h);
        // The bar mirrors the editor's own offsets, whose range is the text less what the editor shows.
        const QScrollBar* interne = FEditeur->verticalScrollBar();
        FSynchroVert = true;
        FScrollBarVert->setRange(0, interne->maximum());
        FScrollBarVert->setPageStep(interne->pageStep());
        FScrollBarVert->setSingleStep(interne->singleStep());
        FScrollBarVert->setValue(interne->value());
        FSynchroVert = false;
        FScrollBarVert->raise();
    }
    if (hor) {
        if (!horAvant)
            FScrollBarHor->setGeometry(0, h - LargeurBarre, vert ? w - LargeurBarre : w, LargeurBarre);
        const QScrollBar* interne = FEditeur->horizontalScrollBar();
        FSynchroHor = true;
        FScrollBarHor->setRange(0, interne->maximum());
        FScrollBarHor->setPageStep(std::max(1, interne->pageStep()));
        FScrollBarHor->setValue(interne->value());
        FSynchroHor = false;
        FScrollBarHor->raise();
    }
    FEnAjustement = false;
}

void TQxSkinCadreEditeur::DefilementEditeur()
{
    if (!FScrollBarVert->isHidden()) {
        FSynchroVert = true;
        FScrollBarVert->setRange(0, FEditeur->verticalScrollBar()->maximum());
        FScrollBarVert->setValue(FEditeur->verticalScrollBar()->value());
        FSynchroVert = false;
    }
    if (!FScrollBarHor->isHidden()) {
        FSynchroHor = true;
        FScrollBarHor->setRange(0, FEditeur->horizontalScrollBar()->maximum());
        FScrollBarHor->setValue(FEditeur->horizontalScrollBar()->value());
        FSynchroHor = false;
    }
}

void TQxSkinCadreEditeur::CurseurDeplace()
{
    if (FEditeur == nullptr || FEnAjustement)
        return;
    if (HauteurTexte() != FHauteurTexte)
        MettreAJourBarres();
    else
        DefilementEditeur();
}

void TQxSkinCadreEditeur::LienClique(const QUrl& lien)
{
    // Only a whole web address leaves the program; any other link (a file, a script, a text that merely
    // holds "http:") does nothing.
    const QString texte = lien.toString();
    if (!LienWebOuvrable(texte))
        return;
    if (const auto& ouvrir = CrochetsDuCadreEditeur().OuvrirUrl)
        ouvrir(QUrl(texte, QUrl::StrictMode));
}
