#pragma once

#include "controls/buttons/QxGroupBox.h"
#include "controls/buttons/QxRadioButton.h"

#include <QtCore/QStringList>

#include <vector>

class TQxCustomRadioGroup;

// A radio button made by its group, one per item.
class TQxCustomGroupButton : public TQxCustomRadioButton {
    Q_OBJECT

public:
    explicit TQxCustomGroupButton(TQxCustomRadioGroup* groupe);
    ~TQxCustomGroupButton() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    friend class TQxCustomRadioGroup;
    // A click handled once at a time, only while the group allows changes; what it raises goes to the
    // application's handler.
    template <class F>
    void Commande(F&& f);

    TQxCustomRadioGroup* FGroupe;
    bool FEnCommande = false;
};

// A group box of radio buttons made from a list of texts and laid out in columns.
class TQxCustomRadioGroup : public TQxCustomGroupBox {
    Q_OBJECT

public:
    explicit TQxCustomRadioGroup(QWidget* parent = nullptr);
    ~TQxCustomRadioGroup() override;

    const QStringList& Items() const { return FItems; }
    // An index beyond the new last item first drops to it, without the group's click.
    void SetItems(const QStringList& items);
    int32_t ItemIndex() const { return FItemIndex; }
    // Clamped to -1 .. count - 1; a change fires the group's click.
    void SetItemIndex(int32_t index);
    int32_t Columns() const { return FColumns; }
    void SetColumns(int32_t colonnes);
    int32_t NombreBoutons() const { return static_cast<int32_t>(FBoutons.size()); }
    TQxCustomGroupButton* Bouton(int32_t i) const { return FBoutons[static_cast<size_t>(i)]; }

    TColor CouleurCadre() const { return FCouleurCadre; }
    TColor CouleurClick() const { return FCouleurClick; }
    TColor CouleurInactive() const { return FCouleurInactive; }
    TColor CouleurCoche() const { return FCouleurCoche; }
    TColor CouleurFondcadre() const { return FCouleurFondcadre; }
    void FixerCouleurCoche(TColor c);
    void FixerCouleurClick(TColor c);

    virtual bool PeutModifier() const { return true; }

    // While the group is read from a form: the index is kept as given and the buttons wait for the end.
    void DebutLecture() { FLecture = true; }
    void FinLecture();

    TNotifyEventQt OnClick;
    TNotifyEventQt OnChange;

    void ClicBouton(TQxCustomGroupButton* bouton);
    void DisposerBoutons();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class TQxCustomGroupButton;
    void MettreAJourBoutons();
    void FixerNombreBoutons(int32_t nombre);

    std::vector<TQxCustomGroupButton*> FBoutons;
    QStringList FItems;
    int32_t FItemIndex = -1;
    int32_t FColumns = 1;
    bool FLecture = false;
    bool FMiseAJour = false;
    TColor FCouleurCadre, FCouleurClick, FCouleurInactive, FCouleurCoche, FCouleurFondcadre;
};

class TQxRadioGroup : public TQxCustomRadioGroup {
    Q_OBJECT

public:
    using TQxCustomRadioGroup::TQxCustomRadioGroup;
};
