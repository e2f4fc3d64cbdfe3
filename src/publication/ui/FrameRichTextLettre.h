#pragma once

// The embedded editor of letters: a skinned frame holding a rich-text editor with its tool bar and rulers and
// a letter model bound to that editor. The model does the letter work (files, letterhead, address frame,
// merge fields); the frame gives it a face: the letterhead and address-frame switches, the merge-field menu,
// pictures, the spell check, two skinned scroll bars and the switches of read-only use.

#include "controls/skin/QxSkinFrame.h"

#include <QtGui/QSyntaxHighlighter>
#include <QtWidgets/QTextEdit>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QFontComboBox;
class TQxbsSkinScrollBar;
class TQxFlatBoutonImage;
class TQxSkinPopupMenu;
class TQxSkinCheckBox;
class TRubriqueItem;
class TVokSpeedButton;
class TWinCourrier;

// Words of the text the French dictionary does not know, underlined in red; the «tags» of the merge fields
// are skipped. Without a dictionary on the system nothing is marked.
class TCorrecteurOrthographe : public QSyntaxHighlighter {
public:
    explicit TCorrecteurOrthographe(QTextDocument* document);
    // The dictionary of the program, loaded once; false when the system has none.
    static bool DictionnairePresent();
    static bool MotConnu(const QString& mot);
    // The dictionary's proposals for an unknown word.
    static QStringList Suggestions(const QString& mot);
    // Each unknown word of a text (start, length), tags left out.
    static std::vector<std::pair<int, int>> MotsInconnus(const QString& texte);

protected:
    void highlightBlock(const QString& texte) override;
};

// The editor itself: the page of the letter with the envelope window's frame and the school's letterhead
// painted under the text, and the bold, italic and underline shortcuts of the letter model.
class TEditeurLettre : public QTextEdit {
    Q_OBJECT

public:
    explicit TEditeurLettre(QWidget* parent = nullptr);
    TWinCourrier* Courrier = nullptr;
    // Called with every change of the text.
    std::function<void()> SurChangement;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// The horizontal or vertical ruler, in centimetres of the page, with small numbers or full ones.
class TRegleLettre : public QWidget {
public:
    TRegleLettre(Qt::Orientation orientation, QTextEdit* editeur, QWidget* parent = nullptr);
    bool PetitsNombres = true;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Qt::Orientation FOrientation;
    QTextEdit* FEditeur;
};

class TFrameRichTextLettre : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFrameRichTextLettre(QWidget* owner = nullptr);
    ~TFrameRichTextLettre() override;

    QWidget* PanelContainer = nullptr;
    QWidget* WPToolBar1 = nullptr;
    TRegleLettre* WPRuler1 = nullptr;
    TRegleLettre* WPVertRuler1 = nullptr;
    QWidget* PanelEditeur = nullptr;
    TEditeurLettre* WPRichText1 = nullptr;
    TQxbsSkinScrollBar* HorzScrollBar = nullptr;
    TQxbsSkinScrollBar* VertScrollBar = nullptr;
    TVokSpeedButton* SBCadreAdresse = nullptr;
    TVokSpeedButton* VokSBInsererRubrique = nullptr;
    TQxFlatBoutonImage* FlatABC = nullptr;
    TQxFlatBoutonImage* BtnInsertImage = nullptr;
    TQxSkinCheckBox* CheckBoxEnteteEtablissement = nullptr;
    TQxSkinPopupMenu* PopupMenuInsererRubrique = nullptr;
    QFontComboBox* ComboPolice = nullptr;
    QComboBox* ComboTaille = nullptr;

    TWinCourrier& Courrier() const { return *FCourrier; }
    // Bit 1 the insert button, 2 the rulers, 4 the tool bar.
    uint8_t OptionsAffichage() const { return FOptionsAffichage; }
    void FixerOptionsAffichage(uint8_t options);
    // Called with every change of the text.
    std::function<void()> SurModification;

    void ReglesAvecPetitsNombres(bool petits);
    void ViderEditeur();
    void AutoriserModification(bool autoriser);
    bool ModificationAutorisee() const { return FModificationAutorisee; }
    // The letterhead box and the address-frame button as the letter has them.
    void SynchroniserBoutons();
    // The caret at the start and the words checked as they are typed.
    void BrancherCorrecteur();
    TCorrecteurOrthographe* Correcteur() const { return FCorrecteur; }

    // The merge fields of the letter's kind and category, rebuilt each time.
    void ConstruireMenuRubriques();
    void InsererRubrique(const TRubriqueItem* rubrique);
    void VokSBInsererRubriqueClick();
    void SBCadreAdresseClick();
    void CheckBoxEnteteEtablissementClick();
    // The whole document checked word by word in a dialog.
    void LancerLeCorrecteur();
    void BtnInsertImageClick();
    // A picture file inserted at the caret; false when it cannot be read.
    bool InsererImage(const QString& chemin);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ConstruireBarreOutils();
    void SuivreAscenseur(Qt::Orientation orientation);
    void PanelEditeurResize();
    void Disposer();

    std::unique_ptr<TWinCourrier> FCourrier;
    TCorrecteurOrthographe* FCorrecteur = nullptr;
    uint8_t FOptionsAffichage = 7;
    bool FModificationAutorisee = true;
};
