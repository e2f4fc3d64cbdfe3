#pragma once

#include <QtWidgets/QPlainTextEdit>

#include <cstdint>

// A memo that keeps to a number of lines and of characters per line (0: no limit) while the user types,
// deletes and pastes, and says why it refuses a key or a paste.
class TQxMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TQxMemo(QWidget* parent = nullptr);

    int32_t NombreMaxLignes = 0;
    int32_t NombreMaxCaracteresParLigne = 0;
    bool InterdireEvenementColler = false;

    // The line of the caret (from the selection start), counted from 0.
    int32_t LigneCourante() const;
    int32_t NombreLignes() const;
    QString Ligne(int32_t ligne) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool AvecLimites() const { return NombreMaxLignes > 0 || NombreMaxCaracteresParLigne > 0; }
    int32_t LongueurLigne(int32_t ligne) const;
    void MessageLignes() const;
    void MessageCaracteres() const;
    void Coller(QString texte);
    // Drops the lines beyond the limit that a change left (a text set by the program, a drop).
    void TexteChange();
    bool FCoupe = false;
};
