/*
 * Displays HTML that loads no resources and takes its look from the parent widget. SuivreParent
 * does all the copying of colours and font; the constructor, the two setters, a change of parent
 * and an event filter on the parent all lead to it.
 */
#include "controls/panels/QxHtmlLite.h"

#include <QtCore/QEvent>
#include <QtCore/QUrl>
#include <QtGui/QTextDocument>

namespace {

// The document itself reads a local file the text names when the view gives nothing: it gives nothing either.
class TDocumentSansRessources : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

} // namespace

TQxhtmlLite::TQxhtmlLite(QWidget* owner) : QTextBrowser(owner)
{
    // The document is replaced before SuivreParent runs, because that method sets the default font
    // on the current document.
    setDocument(new TDocumentSansRessources(this));
    SetScrollBars(Qt::ScrollBarAlwaysOff);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    SuivreParent();
}

void TQxhtmlLite::SetParentColor(bool suivre)
{
    FParentColor = suivre;
    SuivreParent();
}

void TQxhtmlLite::SetParentFont(bool suivre)
{
    FParentFont = suivre;
    SuivreParent();
}

void TQxhtmlLite::SetScrollBars(Qt::ScrollBarPolicy)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TQxhtmlLite::ChargerTexte(const QString& texte)
{
    document()->setBaseUrl(QUrl());
    setHtml(texte);
}

QVariant TQxhtmlLite::loadResource(int, const QUrl&)
{
    return {};
}

void TQxhtmlLite::changeEvent(QEvent* e)
{
    QTextBrowser::changeEvent(e);
    if (e->type() == QEvent::ParentChange)
        SuivreParent();
}

bool TQxhtmlLite::eventFilter(QObject* objet, QEvent* e)
{
    // The parent's event is only observed, and still goes on to the base class.
    if (objet == FParentSuivi && (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange))
        SuivreParent();
    return QTextBrowser::eventFilter(objet, e);
}

void TQxhtmlLite::SuivreParent()
{
    QWidget* parent = parentWidget();
    // The filter moves with the parent, so a former parent no longer triggers updates.
    if (parent != FParentSuivi) {
        if (!FParentSuivi.isNull())
            FParentSuivi->removeEventFilter(this);
        FParentSuivi = parent;
        if (parent != nullptr)
            parent->installEventFilter(this);
    }
    if (parent == nullptr)
        return;
    // Starting from the current palette means that switching a flag off keeps the last colours
    // taken.
    QPalette p = palette();
    if (FParentColor)
        p.setColor(QPalette::Base, parent->palette().color(QPalette::Window));
    if (FParentFont) {
        // The text colour follows ParentFont, not ParentColor.
        p.setColor(QPalette::Text, parent->palette().color(QPalette::WindowText));
        document()->setDefaultFont(parent->font());
        setFont(parent->font());
    }
    setPalette(p);
}
