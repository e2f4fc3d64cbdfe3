#pragma once

#include <QtWidgets/QDialog>

#include <memory>

class QPrinter;
class QPrintPreviewWidget;
class QPushButton;
class TRapport;

// The preview of a report's pages as TRapport::Apercu kept them: zoom, page moves, printing on Printer(). Closing
// it, or its destruction on any way out, frees the pages and puts the printer's settings back.
class TApercuRapport : public QDialog {
public:
    // The report's pages must be composed (Apercu) before.
    explicit TApercuRapport(TRapport& rapport, QWidget* parent = nullptr);
    ~TApercuRapport() override;

    QPrintPreviewWidget* Apercu() const { return FApercu; }
    QPushButton* ZoomPlus = nullptr;
    QPushButton* ZoomMoins = nullptr;
    QPushButton* Precedente = nullptr;
    QPushButton* Suivante = nullptr;
    QPushButton* Imprimer = nullptr;
    QPushButton* Fermer = nullptr;

    // Composes the pages under the print's progress window, then shows them; a print that cannot be done is told
    // in a box, a stop asked ends quietly.
    static void Afficher(TRapport& rapport, QWidget* parent = nullptr);

private:
    void Dessiner(QPrinter* imprimante);
    void LancerImpression();

    TRapport& FRapport;
    std::unique_ptr<QPrinter> FImprimante;
    QPrintPreviewWidget* FApercu = nullptr;
};
