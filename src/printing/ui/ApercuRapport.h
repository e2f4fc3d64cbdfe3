#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>
#include <functional>
#include <memory>

class ProgressionImpression;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;
class TMetafichierImp;
class TQRVCLReport;
class TRapport;

// What the preview shows and does: the pages kept, their print, and their release when it closes.
struct TPagesApercu {
    std::function<int32_t()> NombrePages;
    // Page n from 1; none past the count.
    std::function<const TMetafichierImp*(int32_t)> Page;
    std::function<void(ProgressionImpression& progression)> Imprimer;
    std::function<void()> Liberer;
};

// The pages a report's Apercu kept; printing them composes the report again.
TPagesApercu PagesDuRapport(TRapport& rapport);

// The preview of a report's pages as TRapport::Apercu kept them: zoom, page moves, printing on Printer(). Closing
// it, or its destruction on any way out, frees the pages and puts the printer's settings back.
class TApercuRapport : public QDialog {
public:
    // The report's pages must be composed (Apercu) before.
    explicit TApercuRapport(TRapport& rapport, QWidget* parent = nullptr);
    // The pages of a list report (TQRVCLReport::ComposerApercu).
    explicit TApercuRapport(TPagesApercu pages, QWidget* parent = nullptr);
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
    // The pages a list report keeps, shown until the window closes.
    static void AfficherListe(TQRVCLReport& rapport, QWidget* parent = nullptr);

private:
    void Dessiner(QPrinter* imprimante);
    void LancerImpression();

    void Construire();

    TPagesApercu FPages;
    std::unique_ptr<QPrinter> FImprimante;
    QPrintPreviewWidget* FApercu = nullptr;
};

// The list reports' preview is this window.
void InscrireApercuRapport();
