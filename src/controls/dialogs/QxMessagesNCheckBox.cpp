/*
 * Gives four dialog boxes one shared set of operations on a frame of named check boxes, radio
 * buttons and texts, and builds ready-made modal questions on top of them. A box hosts the frame
 * and hands each call to its delegate, which looks the frame up again, acts on it and refits the
 * box when its size may have changed. The questions follow one order: build the box, fill it, run
 * it, then read the answer and the ticks before the box is destroyed. Their skin comes from a hook
 * shared by the whole program.
 */
#include "controls/dialogs/QxMessagesNCheckBox.h"

#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxRadioButton.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/dialogs/QxSkinCadreNCheckBox.h"
#include "framework/base/AfficherMessage.h"
#include "controls/dialogs/VokMessage.h"

CrochetsMessagesNCheckBox& CrochetsDesMessagesNCheckBox()
{
    // Built at the first call, so code that runs during static initialisation can already set the
    // hook. The reference stays the same for the whole run.
    static CrochetsMessagesNCheckBox crochets;
    return crochets;
}

// ---- TQxCustomNCheckBox

TFrameNCheckBox* TQxCustomNCheckBox::Cadre() const
{
    // A box that hosts a frame of another class gives null here, just as a missing box does. The
    // callers rely on that single test, and nothing is cached, so a frame changed later is seen at
    // the next call.
    return FBoite != nullptr ? qobject_cast<TFrameNCheckBox*>(FBoite->Cadre()) : nullptr;
}

void TQxCustomNCheckBox::Ajuster()
{
    if (Cadre() != nullptr)
        FBoite->AjusterTailleAuCadre();
}

QString TQxCustomNCheckBox::Message() const
{
    return Cadre() != nullptr ? Cadre()->Message() : QString();
}

QString TQxCustomNCheckBox::MessageQuestion() const
{
    return Cadre() != nullptr ? Cadre()->MessageQuestion() : QString();
}

QString TQxCustomNCheckBox::LibelleCaseBas() const
{
    return Cadre() != nullptr ? Cadre()->LibelleCaseBas() : QString();
}

QString TQxCustomNCheckBox::TitreMessage() const
{
    return Cadre() != nullptr ? Cadre()->TitreMessage() : QString();
}

QString TQxCustomNCheckBox::TitreQuestion() const
{
    return Cadre() != nullptr ? Cadre()->TitreQuestion() : QString();
}

void TQxCustomNCheckBox::SetMessage(const QString& texte)
{
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->SetMessage(texte);
        Ajuster();
    }
}

void TQxCustomNCheckBox::SetMessageQuestion(const QString& texte)
{
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->SetMessageQuestion(texte);
        Ajuster();
    }
}

void TQxCustomNCheckBox::SetLibelleCaseBas(const QString& texte)
{
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->SetLibelleCaseBas(texte);
        Ajuster();
    }
}

void TQxCustomNCheckBox::SetTitreMessage(const QString& texte)
{
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->SetTitreMessage(texte);
        Ajuster();
    }
}

void TQxCustomNCheckBox::SetTitreQuestion(const QString& texte)
{
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->SetTitreQuestion(texte);
        Ajuster();
    }
}

bool TQxCustomNCheckBox::CaseBasCochee() const
{
    return Cadre() != nullptr && Cadre()->CaseBasCochee();
}

void TQxCustomNCheckBox::SetCaseBasCochee(bool coche)
{
    // No refit here, unlike the setters of texts and sizes.
    if (TFrameNCheckBox* cadre = Cadre())
        cadre->SetCaseBasCochee(coche);
}

bool TQxCustomNCheckBox::CaseCochee(const QString& nom) const
{
    // The cast on the named control filters twice: an unknown name and a control of another class
    // both answer false.
    auto* cbrb = Cadre() != nullptr ? qobject_cast<TQxCustomCBRB*>(Cadre()->Controle(nom)) : nullptr;
    return cbrb != nullptr && cbrb->Checked();
}

bool TQxCustomNCheckBox::CaseActive(const QString& nom) const
{
    // Takes whatever widget bears the name, with no cast, so it is not limited to controls that
    // can be ticked. Qt also reports a control as disabled while a parent is, so false does not
    // prove that SetCaseActive was called.
    QWidget* controle = Cadre() != nullptr ? Cadre()->Controle(nom) : nullptr;
    return controle != nullptr && controle->isEnabled();
}

int32_t TQxCustomNCheckBox::GroupeIndexCase(const QString& nom) const
{
    // 0 stands both for a radio button in group 0 and for a name that is no radio button.
    auto* radio = Cadre() != nullptr ? qobject_cast<TQxCustomRadioButton*>(Cadre()->Controle(nom)) : nullptr;
    return radio != nullptr ? radio->GroupeIndex() : 0;
}

TNotifyEventQt TQxCustomNCheckBox::ClicCase(const QString& nom) const
{
    // The handler is returned by value: changing the result does not touch the control, which
    // takes a new one through SetClicCase.
    auto* cbrb = Cadre() != nullptr ? qobject_cast<TQxCustomCBRB*>(Cadre()->Controle(nom)) : nullptr;
    return cbrb != nullptr ? cbrb->OnClick : TNotifyEventQt();
}

void TQxCustomNCheckBox::SetCaseCochee(const QString& nom, bool coche)
{
    if (auto* cbrb = Cadre() != nullptr ? qobject_cast<TQxCustomCBRB*>(Cadre()->Controle(nom)) : nullptr)
        cbrb->SetChecked(coche);
}

void TQxCustomNCheckBox::SetCaseActive(const QString& nom, bool active)
{
    if (QWidget* controle = Cadre() != nullptr ? Cadre()->Controle(nom) : nullptr)
        controle->setEnabled(active);
}

void TQxCustomNCheckBox::SetGroupeIndexCase(const QString& nom, int32_t groupe)
{
    if (auto* radio = Cadre() != nullptr ? qobject_cast<TQxCustomRadioButton*>(Cadre()->Controle(nom)) : nullptr)
        radio->SetGroupeIndex(groupe);
}

void TQxCustomNCheckBox::SetClicCase(const QString& nom, const TNotifyEventQt& clic)
{
    // Replaces the handler whole. To keep the earlier one, read it with ClicCase first and call it
    // from the new one.
    if (auto* cbrb = Cadre() != nullptr ? qobject_cast<TQxCustomCBRB*>(Cadre()->Controle(nom)) : nullptr)
        cbrb->OnClick = clic;
}

int32_t TQxCustomNCheckBox::NombreControles() const
{
    return Cadre() != nullptr ? Cadre()->NombreControlesVisibles() : 0;
}

QString TQxCustomNCheckBox::NomControle(int32_t n) const
{
    return Cadre() != nullptr ? Cadre()->NomControleVisible(n) : QString();
}

void TQxCustomNCheckBox::SetHauteurMin(int32_t hauteur)
{
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->SetHauteurMin(hauteur);
        Ajuster();
    }
}

int32_t TQxCustomNCheckBox::HauteurMin() const
{
    return Cadre() != nullptr ? Cadre()->HauteurMin() : 0;
}

void TQxCustomNCheckBox::SetHauteurMax(int32_t hauteur)
{
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->SetHauteurMax(hauteur);
        Ajuster();
    }
}

int32_t TQxCustomNCheckBox::HauteurMax() const
{
    return Cadre() != nullptr ? Cadre()->HauteurMax() : 0;
}

void TQxCustomNCheckBox::SetLargeur(int32_t largeur)
{
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->SetLargeur(largeur);
        Ajuster();
    }
}

int32_t TQxCustomNCheckBox::Largeur() const
{
    return Cadre() != nullptr ? Cadre()->Largeur() : 0;
}

void TQxCustomNCheckBox::AjouterCaseACocher(const QString& libelle, int32_t niveau, const QString& nom,
                                            int32_t position, bool coche, const TNotifyEventQt& clic)
{
    // The refit comes after the addition, since it measures the frame as it then stands; adding
    // several controls refits the box each time.
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->AjouterCaseACocher(libelle, niveau, nom, position, coche, clic);
        Ajuster();
    }
}

void TQxCustomNCheckBox::AjouterBoutonRadio(const QString& libelle, int32_t niveau, const QString& nom,
                                            int32_t position, bool coche, const TNotifyEventQt& clic)
{
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->AjouterBoutonRadio(libelle, niveau, nom, position, coche, clic);
        Ajuster();
    }
}

void TQxCustomNCheckBox::AjouterBoutonCadre(const QString& libelle, const QString& nom, int32_t position,
                                            const TNotifyEventQt& clic)
{
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->AjouterBoutonCadre(libelle, nom, position, clic);
        Ajuster();
    }
}

void TQxCustomNCheckBox::SupprimerControle(const QString& nom)
{
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->SupprimerControle(nom);
        Ajuster();
    }
}

// ---- The four boxes

TQxSkinBoiteDeDialogueNCheckBox::TQxSkinBoiteDeDialogueNCheckBox(QWidget* owner, TQxBDBoutons boutons,
                                                                 const QString& titre, TQxbsSkinData* skin)
    : TQxCustomSkinBoiteDeDialogue(owner, boutons, titre, ClasseCadre<TFrameNCheckBox>(), skin),
      TNCheckBoxDelegue(this)
{
}

// The leading :: is needed because the class inherits a TitreMessage() without arguments, which
// would hide the global function. The dialog base is built before the delegate, so the delegate
// receives a pointer to an already constructed box.
TQxConfirmationNCheckBox::TQxConfirmationNCheckBox(QWidget* owner, TQxBDBoutons boutons, TQxbsSkinData* skin)
    : TQxcustomConfirmation(owner, boutons, ::TitreMessage(TextesMessage::Confirmation),
                            ClasseCadre<TFrameNCheckBox>(), skin),
      TNCheckBoxDelegue(this)
{
}

TQxInformationNCheckBox::TQxInformationNCheckBox(QWidget* owner, TQxbsSkinData* skin)
    : TQxCustomInformation(owner, ::TitreMessage(TextesMessage::Information), ClasseCadre<TFrameNCheckBox>(), skin),
      TNCheckBoxDelegue(this)
{
    SetBoutonFermerTitre(false);
}

TQxMrFicheNCheckBox::TQxMrFicheNCheckBox(QWidget* owner, const QString& titre, TQxbsSkinData* skin)
    : TQxCustomMrFiche(owner, titre, ClasseCadre<TFrameNCheckBox>(), skin), TNCheckBoxDelegue(this)
{
}

// ---- Ready-made questions

namespace {

TQxbsSkinData* SkinDesQuestions()
{
    const auto& crochet = CrochetsDesMessagesNCheckBox().SkinDataApplication;
    // The hook is read at each question, so one set late serves the next box. Calling an empty
    // std::function would throw, hence the test; the box then gets a null skin.
    return crochet ? crochet() : nullptr;
}

// A null titre leaves the title line untouched, while an empty string is still handed to the box.
int32_t ConfirmerAvecCaseBas(const QString* titre, const QString& message, const QString& libelleCase, bool demander,
                  bool& coche)
{
    // Answers as if yes had been pressed, before any box is built; coche keeps its value.
    if (!demander)
        return 6;
    TQxConfirmationNCheckBox boite(nullptr, {QxBYes, QxBNo}, SkinDesQuestions());
    if (titre != nullptr)
        boite.SetTitreMessage(*titre);
    boite.SetMessage(message);
    boite.SetLibelleCaseBas(libelleCase);
    boite.SetCaseBasCochee(coche);
    boite.Executer();
    const int32_t resultat = ResultatModal(boite.BoutonPresse());
    // With coche false, a user who ticks the box and then answers no leaves it false; the same
    // tick with yes makes it true.
    if (resultat == 6)
        coche = boite.CaseBasCochee();
    return resultat;
}

} // namespace

int32_t DemanderConfirmationAvecCase(const QString& message, const QString& libelleCase, bool demander, bool& coche)
{
    return ConfirmerAvecCaseBas(nullptr, message, libelleCase, demander, coche);
}

int32_t DemanderConfirmationAvecTitreEtCase(const QString& titre, const QString& message, const QString& libelleCase,
                                            bool demander, bool& coche)
{
    return ConfirmerAvecCaseBas(&titre, message, libelleCase, demander, coche);
}

int32_t InformerAvecCase(const QString& message, const QString& libelleCase, bool afficher, bool& coche)
{
    if (!afficher)
        return 1;
    TQxInformationNCheckBox boite(nullptr, SkinDesQuestions());
    boite.SetMessage(message);
    boite.SetLibelleCaseBas(libelleCase);
    boite.SetCaseBasCochee(coche);
    boite.Executer();
    // Read without looking at the answer, unlike the confirmation above, and before the local box
    // goes out of scope.
    coche = boite.CaseBasCochee();
    return ResultatModal(boite.BoutonPresse());
}

int32_t AfficherMessageCases(const QString& ligne1, const QString& ligne2, TDescriptionMessageCases& d)
{
    if (!d.Afficher)
        return d.Genre == 3 ? 1 : 6;
    // The message box's buttons as the dialog's own; OK is the dialog's only with Cancel alone beside it.
    TQxBDBoutons boutons;
    // Bits holds 16 bits, so a button code must be below 16: the cast would drop a higher one.
    const auto ajouter = [&](int32_t bit, TQxBDBouton code) {
        if ((d.Boutons & bit) != 0)
            boutons.Bits = static_cast<uint16_t>(boutons.Bits | (1u << code));
    };
    ajouter(BoutonsMessage::Oui, QxBYes);
    ajouter(BoutonsMessage::Non, QxBNo);
    ajouter(BoutonsMessage::Annuler, QxBCancel);
    // The whole set is compared: Cancel and OK give QxBOK, but OK alone, or OK with Cancel and
    // Retry, gives QxBFermer.
    ajouter(BoutonsMessage::OK, d.Boutons == (BoutonsMessage::Annuler | BoutonsMessage::OK) ? QxBOK : QxBFermer);
    ajouter(16, QxBRetry);
    ajouter(BoutonsMessage::OuiPourTous, QxBYesToAll);
    ajouter(BoutonsMessage::NonPourTous, QxBNoToAll);
    std::unique_ptr<TQxCustomBoiteDeDialogue> boite;
    // Second view of the object that boite owns. The dialog base does not offer the check box
    // operations, so both pointers are taken from the concrete type while it is known; cases is
    // valid only as long as boite.
    IMessagesNCheckBox* cases = nullptr;
    if (d.Genre == 1) {
        auto* b = new TQxConfirmationNCheckBox(nullptr, boutons, SkinDesQuestions());
        cases = b;
        boite.reset(b);
    } else if (d.Genre == 3) {
        auto* b = new TQxInformationNCheckBox(nullptr, SkinDesQuestions());
        cases = b;
        boite.reset(b);
    } else {
        auto* b = new TQxSkinBoiteDeDialogueNCheckBox(nullptr, boutons, QString(), SkinDesQuestions());
        cases = b;
        boite.reset(b);
    }
    cases->SetMessage(ligne1);
    cases->SetMessageQuestion(ligne2);
    // Null when no tick is required, which turns off the greying in the steps below.
    TQxbsSkinButton* valider =
        d.CaseRequise ? boite->Bouton(boutons.Contient(QxBOK) ? QxBOK : QxBYes) : nullptr;
    // Captures by value because copies live on in the click handlers. It must not be called with a
    // null valider. With three boxes and only "2" ticked, the loop stops after i = 1 and the
    // button is enabled.
    const auto suivre = [cases, valider, n = d.Cases.size()] {
        bool une = false;
        for (size_t i = 0; i < n && !une; ++i)
            une = cases->CaseCochee(QString::number(i + 1));
        valider->setEnabled(une);
    };
    for (size_t i = 0; i < d.Cases.size(); ++i) {
        // The lambda copies the caller's handler before the variable is overwritten. That handler
        // runs first, so ticks it changes are counted when the button is set.
        TNotifyEventQt clic = d.Cases[i].Clic;
        if (valider != nullptr)
            clic = [clic, suivre](QObject* sender) {
                if (clic)
                    clic(sender);
                suivre();
            };
        // Positions count from 0 and names from 1: the first case is named "1" at position 0. The
        // loops that read the ticks rebuild the same names.
        cases->AjouterCaseACocher(d.Cases[i].Libelle, 0, QString::number(i + 1), int32_t(i), d.Cases[i].Cochee, clic);
    }
    // Sets the starting state once all the boxes exist; otherwise the button would wait for a
    // first click to follow the ticks.
    if (valider != nullptr)
        suivre();
    boite->Executer();
    const int32_t resultat = ResultatModal(boite->BoutonPresse());
    // After another answer the description keeps the ticks it came with. They are read here
    // because the controls go with boite on return.
    if (resultat == ResultatMessage::Oui || resultat == ResultatMessage::OK)
        for (size_t i = 0; i < d.Cases.size(); ++i)
            d.Cases[i].Cochee = cases->CaseCochee(QString::number(i + 1));
    return resultat;
}

