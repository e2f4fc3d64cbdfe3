#pragma once

#include "controls/base/VclPanel.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class TQxbsSkinScrollBar;
class TQxSkinCheckBox;

// A plain procedure offered as a click handler.
class TAppelNotifyEvent {
public:
    explicit TAppelNotifyEvent(std::function<void(QObject* sender)> procedure) : FProcedure(std::move(procedure)) {}
    TNotifyEventQt EvenementNotify() const
    {
        return [p = FProcedure](QObject* sender) { AppelNotify(p, sender); };
    }

private:
    static void AppelNotify(const std::function<void(QObject*)>& p, QObject* sender)
    {
        if (p)
            p(sender);
    }
    std::function<void(QObject* sender)> FProcedure;
};

// The content of the message boxes with check boxes: four lines (title, message, question title, question),
// named options (check boxes, radio buttons, push buttons) and a check box at the bottom, in a frame whose
// height lies between HauteurMin and HauteurMax; beyond, a scroll bar moves the content.
class TFrameNCheckBox : public TQxFrame {
    Q_OBJECT

public:
    explicit TFrameNCheckBox(QWidget* parent = nullptr);
    ~TFrameNCheckBox() override;

    QLabel* LabelTitreMessage() const { return FLabelTitreMessage; }
    QLabel* LabelMessage() const { return FLabelMessage; }
    QLabel* LabelTitreQuestion() const { return FLabelTitreQuestion; }
    QLabel* LabelMessageQuestion() const { return FLabelMessageQuestion; }
    QWidget* PanelMessages() const { return FPanelMessages; }
    QWidget* PanelCheckBox() const { return FPanelCheckBox; }
    TQxSkinCheckBox* CheckBoxBas() const { return FCheckBoxBas; }
    TQxbsSkinScrollBar* ScrollBar() const { return FScrollBar; }

    // Lines 1 to 4 and the bottom caption: a changed text is shown (or hidden when empty) and laid out.
    const QString& TitreMessage() const { return FTitreMessage; }
    void SetTitreMessage(const QString& texte);
    const QString& Message() const { return FMessage; }
    void SetMessage(const QString& texte);
    const QString& TitreQuestion() const { return FTitreQuestion; }
    void SetTitreQuestion(const QString& texte);
    const QString& MessageQuestion() const { return FMessageQuestion; }
    void SetMessageQuestion(const QString& texte);
    const QString& LibelleCaseBas() const { return FLibelleCaseBas; }
    void SetLibelleCaseBas(const QString& texte);
    bool CaseBasCochee() const;
    void SetCaseBasCochee(bool coche);

    int32_t Largeur() const { return FLargeur; }
    void SetLargeur(int32_t largeur);
    int32_t HauteurMin() const { return FHauteurMin; }
    void SetHauteurMin(int32_t hauteur);
    int32_t HauteurMax() const { return FHauteurMax; }
    void SetHauteurMax(int32_t hauteur);

    // Named controls, names compared ignoring case; an empty name takes the caption. Appended when the
    // position is negative or past the end, else inserted there.
    QWidget* AjouterCaseACocher(const QString& libelle, int32_t niveau, const QString& nom, int32_t position,
                                bool coche, const TNotifyEventQt& clic);
    QWidget* AjouterBoutonRadio(const QString& libelle, int32_t niveau, const QString& nom, int32_t position,
                                bool coche, const TNotifyEventQt& clic);
    QWidget* AjouterBoutonCadre(const QString& libelle, const QString& nom, int32_t position, const TNotifyEventQt& clic);
    void SupprimerControle(const QString& nom);
    void SupprimerControleIndex(int32_t index);
    QWidget* Controle(const QString& nom) const;
    int32_t NombreControlesNommes() const { return static_cast<int32_t>(FControles.size()); }
    // The visible named controls, counted from 1.
    int32_t NombreControlesVisibles() const;
    QString NomControleVisible(int32_t n) const;

protected:
    void ConstruireControles() override;

private:
    QWidget* AjouterControle(QWidget* controle, int32_t niveau, const QString& nom, int32_t position);
    int32_t IndexControle(const QString& nom) const;
    void ChangerTexte(QString& stocke, const QString& texte);
    void Redisposer();
    // A width or height set, and the lines laid out again once built.
    void FixerMesure(int32_t& mesure, int32_t valeur);
    void AppliquerLargeur();
    void AppliquerTextes();
    void EmpilerControles();
    void DisposerLignes();
    void AjusterLigne(QLabel* ligne, const QString& texte);
    int32_t MargeDefilement() const;
    bool DefilementVisible() const;

    QString FTitreMessage, FMessage, FTitreQuestion, FMessageQuestion, FLibelleCaseBas;
    int32_t FLargeur = 418;
    int32_t FHauteurMin = 118;
    int32_t FHauteurMax = 418;
    std::vector<std::pair<QString, QWidget*>> FControles;

    QWidget* FPanelMessages = nullptr;
    QLabel* FLabelTitreMessage = nullptr;
    QLabel* FLabelMessage = nullptr;
    QLabel* FLabelTitreQuestion = nullptr;
    QLabel* FLabelMessageQuestion = nullptr;
    QWidget* FPanelCheckBox = nullptr;
    TQxSkinCheckBox* FCheckBoxBas = nullptr;
    TQxbsSkinScrollBar* FScrollBar = nullptr;
    bool FConstruit = false;
};
