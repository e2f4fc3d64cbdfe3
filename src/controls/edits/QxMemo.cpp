/*
 * Enforces the two limits at three points. Keys are tested before the base class handles them, so
 * a refused key leaves the text as it was. Pasted text goes from insertFromMimeData to Coller,
 * which works out the resulting lines and inserts everything or nothing. Other changes are caught
 * afterwards by TexteChange, on the textChanged signal, which cuts surplus lines but does not test
 * their length.
 */
#include "controls/edits/QxMemo.h"

#include "framework/base/AfficherMessage.h"

#include <QtCore/QMimeData>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>

namespace qx_memo {

void Information(const std::string& texte)
{
    AfficherMessage(true, texte, "", 3, BoutonsMessage::OK, nullptr, 0, 0, 0, true);
}

} // namespace qx_memo

TQxMemo::TQxMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, &TQxMemo::TexteChange);
}

int32_t TQxMemo::LigneCourante() const
{
    // With a selection over several lines this is its first line, whichever end the caret is at.
    const QTextCursor c = textCursor();
    return document()->findBlock(c.selectionStart()).blockNumber();
}

int32_t TQxMemo::NombreLignes() const
{
    return document()->blockCount();
}

QString TQxMemo::Ligne(int32_t ligne) const
{
    return document()->findBlockByNumber(ligne).text();
}

int32_t TQxMemo::LongueurLigne(int32_t ligne) const
{
    return static_cast<int32_t>(Ligne(ligne).size());
}

void TQxMemo::MessageLignes() const
{
    qx_memo::Information(std::to_string(NombreMaxLignes) + " lignes maximum.");
}

void TQxMemo::MessageCaracteres() const
{
    qx_memo::Information(std::to_string(NombreMaxCaracteresParLigne) + " caractères maximum par ligne.");
}

void TQxMemo::keyPressEvent(QKeyEvent* e)
{
    // The base class answers the paste key through insertFromMimeData, where Coller tests the
    // whole pasted text.
    if (!AvecLimites() || e->matches(QKeySequence::Paste)) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    const int32_t l = LigneCourante();
    const QTextCursor c = textCursor();
    const QTextBlock bloc = document()->findBlockByNumber(l);
    // With a selection the caret may stand on another line than bloc, so the two tests that use
    // this column also require that nothing is selected.
    const int32_t colonne = c.position() - bloc.position();
    const int32_t limite = NombreMaxCaracteresParLigne;
    const int touche = e->key();
    if (touche == Qt::Key_Backspace) {
        // Backspace at the start of a line joins it to the one above. With a limit of 10, lines of
        // 6 and 5 characters would make 11 and the key is refused; 6 and 4 pass.
        if (limite > 0 && !c.hasSelection() && colonne == 0 && l > 0 &&
            LongueurLigne(l) + LongueurLigne(l - 1) > limite) {
            e->accept();
            MessageCaracteres();
            return;
        }
    } else if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        // With a limit of 3 and 3 lines present, Enter on the first line just moves the caret to
        // the start of the second; on the third it shows the message and puts the caret at the end
        // of that line.
        if (NombreMaxLignes >= 1 && NombreLignes() >= NombreMaxLignes) {
            e->accept();
            QTextCursor caret = textCursor();
            if (l >= NombreMaxLignes - 1) {
                MessageLignes();
                // length() counts the block's separator, so minus 1 gives the position after its
                // last character.
                caret.setPosition(bloc.position() + bloc.length() - 1);
            } else {
                caret.setPosition(bloc.next().position());
            }
            setTextCursor(caret);
            return;
        }
    } else if (touche == Qt::Key_Delete) {
        const bool avantDerniere = NombreMaxLignes <= 0 || l < NombreMaxLignes - 1;
        if (limite > 0 && !c.hasSelection() && colonne == LongueurLigne(l) && avantDerniere &&
            l + 1 < NombreLignes() && LongueurLigne(l) + LongueurLigne(l + 1) > limite) {
            e->accept();
            MessageCaracteres();
            return;
        }
    } else if (limite > 0 && !e->text().isEmpty() && e->text()[0] >= QChar(u' ') &&
               (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) == 0) {
        if (LongueurLigne(l) >= limite) {
            e->accept();
            MessageCaracteres();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
}

bool TQxMemo::canInsertFromMimeData(const QMimeData* source) const
{
    return !InterdireEvenementColler && QPlainTextEdit::canInsertFromMimeData(source);
}

void TQxMemo::insertFromMimeData(const QMimeData* source)
{
    if (InterdireEvenementColler || source == nullptr || !source->hasText())
        return;
    Coller(source->text());
}

void TQxMemo::Coller(QString texte)
{
    // Pairs are replaced before lone carriage returns; the other way round, one pair would become
    // two line breaks.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (texte.isEmpty())
        return;
    const QTextCursor c = textCursor();
    if (AvecLimites()) {
        // The lines the paste makes: what stands before the selection on its line, the pasted lines, and
        // what follows the selection on its line. Each must hold within the limits, and so must the count.
        const QTextBlock premier = document()->findBlock(c.selectionStart());
        const QTextBlock dernier = document()->findBlock(c.selectionEnd());
        const QString avant = premier.text().left(c.selectionStart() - premier.position());
        const QString apres = dernier.text().mid(c.selectionEnd() - dernier.position());
        QStringList lignes = texte.split(u'\n');
        lignes.front().prepend(avant);
        lignes.back().append(apres);
        if (NombreMaxCaracteresParLigne > 0)
            for (const QString& ligne : lignes)
                if (ligne.size() > NombreMaxCaracteresParLigne) {
                    qx_memo::Information("Collage impossible : le nombre de caractères du presse-papier excède "
                                         "celui autorisé sur une ligne.");
                    return;
                }
        const int32_t remplacees = dernier.blockNumber() - premier.blockNumber() + 1;
        const int32_t nombre = NombreLignes() - remplacees + static_cast<int32_t>(lignes.size());
        if (NombreMaxLignes > 0 && nombre > NombreMaxLignes && nombre > NombreLignes()) {
            MessageLignes();
            return;
        }
    }
    QTextCursor insertion = c;
    insertion.insertText(texte);
    setTextCursor(insertion);
}

void TQxMemo::TexteChange()
{
    // removeSelectedText emits textChanged again; FCoupe keeps that nested call from starting a
    // second cut.
    if (FCoupe || NombreMaxLignes <= 0 || NombreLignes() <= NombreMaxLignes)
        return;
    FCoupe = true;
    // Every line past the last allowed one, with the line break before it.
    const QTextBlock dernier = document()->findBlockByNumber(NombreMaxLignes - 1);
    QTextCursor c(document());
    c.setPosition(dernier.position() + dernier.length() - 1);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    FCoupe = false;
}
