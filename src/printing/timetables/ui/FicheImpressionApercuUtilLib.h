#pragma once

#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <cstdint>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The pages a print from the preview sends and its copies.
struct TDocumentImprime {
    int32_t NombrePages = 0;
    int32_t PremierePage = 0;
    int32_t DernierePage = 0;
    int32_t PageCourante = 0;
    int32_t NombreCopies = 1;
};

// The whole number a user typed in an edit; none for another text, which is told in a box titled "Saisie
// invalide" before the focus goes back to the edit.
std::optional<int32_t> EntierSaisi(QLineEdit& edit);
// The same for the part of the edit's text that holds the number.
std::optional<int32_t> EntierSaisi(QLineEdit& edit, const QString& nombre);

// The pages to print from the preview: all, the current one or a range, and the number of copies. A value
// that does not fit, or a text that is no number, puts the stored value back in its edit.
class TFicheApercuImpressionUtil : public QDialog {
    Q_OBJECT

public:
    explicit TFicheApercuImpressionUtil(QWidget* parent = nullptr);
    ~TFicheApercuImpressionUtil() override;

    TDocumentImprime& Document() { return *FDocument; }

    QGroupBox* GroupBoxSelectionPage = nullptr;
    QRadioButton *RadioBoutonToutesLesPages = nullptr, *RadioBoutonPageEnCours = nullptr,
                 *RadioBoutonPagesChoisies = nullptr;
    QLineEdit *EditPremierePageImp = nullptr, *EditDernierePageImp = nullptr, *EditNombreCopies = nullptr;
    QLabel *LabelA = nullptr, *LabelNombreCopies = nullptr;
    QPushButton* BoutonFermer = nullptr;

    void RadioBoutonToutesLesPagesClick();
    void RadioBoutonPageEnCoursClick();
    void RadioBoutonPagesChoisiesClick();
    void EditPremierePageImpExit();
    void EditDernierePageImpExit();
    void EditNombreCopiesChange();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void AfficherPages();

    std::unique_ptr<TDocumentImprime> FDocument;
};
