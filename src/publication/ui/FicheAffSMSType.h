#pragma once

// The display "SMS" of the letters workgroup: the SMS templates by kind of recipient on the left, with their
// filter, creation row, renaming, deletion and default mark; on the right the current template's text, its
// character counter and the buttons that insert the recipient's name.

#include "controls/lists/FormAffichageVOK.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include "publication/WinAffSMSType.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPainter;
class QRect;
class QPlainTextEdit;
class QResizeEvent;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TRubriquesCourrierVOK;
class TVokStringList;

// What the templates window and the send window share: the rows, the catalogues of the three kinds, the
// templates list's set-up and its label column, the name buttons' tags.
class TPartieModelesSMS {
public:
    TPartieModelesSMS();
    ~TPartieModelesSMS();

    TTableAffSMSType Modeles;

    // The template of a row of the list (its grid row); 0 for a heading, the titles or the creation row.
    uint32_t ModeleDeLigne(const TQxSkinListe& liste, int32_t ligne) const;
    // Creation, deletion and renaming unless the base is consulted only (then one fixed row, no creation row).
    void PreparerListe(TQxSkinListe& liste) const;
    // The label column; `rafraichir` runs once a creation or a renaming was taken.
    void AjouterColonneLibelle(TQxSkinListe& liste, int32_t largeur, std::function<void()> rafraichir);
    // The label typed on a row (the creation row creates); true when taken.
    bool ValiderLibelle(const TQxSkinListe& liste, int32_t ligne, const std::string& texte);
    // The current template read from the list's first selected row.
    void LireModeleCourant(const TQxSkinListe& liste);
    // The rows shown in the list, its extraction label, the current template selected (none when not shown).
    void MontrerDans(TQxSkinListe& liste);
    // The label and the long kind title of the current template.
    std::string InfoFantome() const;
    // The kind's name tag at the caret of the editor, which takes the focus.
    void InsererNom(QPlainTextEdit& editeur, uint8_t genre) const;

private:
    std::array<std::unique_ptr<TRubriquesCourrierVOK>, 3> FRubriques;
    std::function<void()> FRafraichir;
};

// The part under the list where the current template is written: its title, the character counter, the
// buttons inserting the recipient's name and the editor.
class TPanneauEditionSMS : public QWidget {
public:
    TPanneauEditionSMS(QWidget* parent, const TPartieModelesSMS& partie);

    TQxSkinPanelTitre* PanelTitreEditionSMS = nullptr;
    QLabel* PanelInfosSMS = nullptr;
    TQxSkinPanel* PanelBalises = nullptr;
    TQxbsSkinButton* BtnAjoutNom1 = nullptr;
    TQxbsSkinButton* BtnAjoutNom2 = nullptr;
    QPlainTextEdit* MemoTexte = nullptr;

    // Shown with a template (the message in its place without one): its title, text and name buttons (the
    // student's hidden with `sansEleve`), then the counter.
    void Montrer(uint32_t modele, bool sansEleve, QWidget& message);
    void MettreAJourCompteur();

protected:
    void resizeEvent(QResizeEvent* e) override;
};

// What the template lists of letters and SMS share: creation, deletion and renaming unless the base is consulted
// only (then one fixed row, no creation row), the creation row's captions from the keys; a kind's title row
// across the list, bold, on the colour given (none when drawn selected); the default template's mark.
void PreparerListeDeModeles(TQxSkinListe& liste, const char* cleCourt, const char* cleLong);
void DessinerEnteteDeGenre(QPainter& p, TVokStringList* liste, const QRect& rect, const QString& titre,
                           std::optional<QColor> fond);
void DessinerMarqueDefaut(QPainter& p, const QRect& rect);
// The row the user chooses in the selection window titled "Destinataires du modèle", from 0; -1 when he cancels.
int32_t ChoisirLigneDeModele(const std::vector<std::string>& lignes);

// The counter line of a text, in red when too long.
void AfficherCompteurSMS(QLabel& panneau, const QString& texte);
// The name buttons of a template of that kind: the kind's own name, and for a guardian the student's unless
// `sansEleve`; each button carries the kind whose tag it inserts.
void PreparerBoutonsNom(TQxbsSkinButton& premier, TQxbsSkinButton& second, uint8_t genre, bool sansEleve);
// The kind a name button carries.
uint8_t GenreDuBoutonNom(const TQxbsSkinButton& bouton);

class TFicheAffSMSType : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffSMSType(QWidget* parent = nullptr);
    ~TFicheAffSMSType() override;

    TQxSkinPanel* PanelSMSType = nullptr;
    TQxSkinPanel* PanelListeSMS = nullptr;
    TQxSkinPanelTitre* PanelTitreListeSMS = nullptr;
    TQxbsSkinComboBox* CBExtraction = nullptr;
    TQxSkinListe* ListeSMSType = nullptr;
    TQxSkinPanel* PanelEditionSMS = nullptr;
    QLabel* LabelMessage = nullptr;
    TPanneauEditionSMS* PanelSurSelection = nullptr;

    TTableAffSMSType& Modeles() { return FPartie.Modeles; }

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void Entrer() override;
    void Actualiser(int32_t argument) override;

    void CBExtractionChange();
    void ListeSMSTypeSurSelection();
    void ListeSMSTypeSurSuppression();
    // The editor's text stored in the current template (cut to 160).
    void MemoTexteExit();
    // The label typed on a row (the creation row creates); true when taken.
    bool ValiderLibelle(int32_t ligne, const std::string& texte);
    // The default column's double click on a data row.
    void ChoisirDefaut(int32_t ligne);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void PreparerListe();
    void Rafraichir(bool remplir);
    void MettreAJourEdition();
    void Disposer();

    TPartieModelesSMS FPartie;
    bool FMiseAJour = false;
};

void InscrireFicheAffSMSType();
