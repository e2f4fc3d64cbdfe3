#pragma once

#include "controls/skin/QxSkinFrame.h"

#include <cstdint>

class QLabel;
class TPoliceImpression;
class TQxSkinPanel;
class TQxbsSkinComboBox;
class TRapportEmploi;

// The fonts of a timetable report: the courses' font name (one of the printer's) with its wanted and
// minimum sizes, the grid titles' sizes, and the wanted sizes of the complementary information with the
// grid footers and of the page footer. Every change reaches the report's other fonts at once.
class TFrameImpEmploiPolice : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFrameImpEmploiPolice(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
    ~TFrameImpEmploiPolice() override;

    TQxSkinPanel* QxSkinPanel1 = nullptr;
    QLabel* LabelPoliceNom = nullptr;
    TQxbsSkinComboBox* ComboBoxNomPolice = nullptr;
    QLabel* LabelPoliceTaille = nullptr;
    QLabel* LabelPoliceSouhaitee = nullptr;
    TQxbsSkinComboBox* ComboBoxTaillePolice = nullptr;
    QLabel* LabelPoliceAutorisee = nullptr;
    TQxbsSkinComboBox* ComboBoxTailleMinPolice = nullptr;
    QLabel* LabelPoliceTailleTitreDeGrille = nullptr;
    QLabel* LabelPoliceSouhaiteeTitreDeGrille = nullptr;
    TQxbsSkinComboBox* ComboBoxTaillePoliceTitreDeGrille = nullptr;
    QLabel* LabelPoliceAutoriseeTitreDeGrille = nullptr;
    TQxbsSkinComboBox* ComboBoxTailleMinPoliceTitreDeGrille = nullptr;
    QLabel* LabelPoliceAutreTaille = nullptr;
    QLabel* LabelPoliceInfosCompl = nullptr;
    QLabel* LabelPolicePiedDeGrille = nullptr;
    TQxbsSkinComboBox* ComboBoxTaillePoliceInfosEtPiedDeGrille = nullptr;
    QLabel* LabelPolicePiedDePage = nullptr;
    TQxbsSkinComboBox* ComboBoxTaillePolicePiedDePage = nullptr;

    using TQxSkinFrame::Initialiser;
    // Binds the frame to the report (not owned), shows its fonts and spreads the courses' font.
    void Initialiser(TRapportEmploi& rapport);
    // The printer's font names, sorted.
    void RemplirPolices();
    void AfficherPolices();

    // The handlers of the lists, with the row chosen.
    void ComboBoxNomPoliceChange(int32_t index);
    void ComboBoxTaillePoliceChange(int32_t index);
    void ComboBoxTailleMinPoliceChange(int32_t index);
    void ComboBoxTaillePoliceTitreDeGrilleChange(int32_t index);
    void ComboBoxTailleMinPoliceTitreDeGrilleChange(int32_t index);
    void ComboBoxTaillePoliceInfosEtPiedDeGrilleChange(int32_t index);
    void ComboBoxTaillePolicePiedDePageChange(int32_t index);

    // The fonts edited: the courses', the grid titles', the complementary information's, the page footer's.
    TPoliceImpression& PoliceCours() const;
    TPoliceImpression& PoliceTitre() const;
    TPoliceImpression& PoliceInfos() const;
    TPoliceImpression& PolicePied() const;

protected:
    void ConstruireControles() override;
    // The panel fills the frame.
    void resizeEvent(QResizeEvent* e) override;

private:
    void PropagerPolice();
    // The wanted size taken; the minimum follows down when the size is at most half of it.
    void ChangerTailleSecondaire(TPoliceImpression& police, int32_t index);
    void ChangerMinimum(TPoliceImpression& police, TQxbsSkinComboBox* souhaitee, int32_t index);

    TRapportEmploi* FRapport = nullptr;
};
