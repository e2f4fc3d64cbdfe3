#include "coherence/ui/FicCoherenceVariable.h"

#include "controls/QxCheckBox.h"
#include "controls/QxLabel.h"
#include "controls/QxSkinCheckBox.h"
#include "controls/QxSkinGroupBox.h"
#include "controls/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/translation/Dictionnaire.h"
#include "model/courses/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <string>

namespace {

constexpr uint8_t GenreVarProfesseur = 0, GenreVarClasse = 2;
constexpr uint32_t SansLimiteDJT = 8;
constexpr int32_t LargeurColonneVar = 160, HauteurLigneVar = 24;

QString TVar(const char* cle)
{
    return QString::fromStdString(TraduireCle(std::string("FicCoherenceVariable_RS_") + cle));
}

// "-" then the numbers from `premier` to `dernier`.
void RemplirNombres(TQxbsSkinComboBox* combo, int32_t premier, int32_t dernier)
{
    combo->clear();
    combo->addItem(TVar("Rien"));
    for (int32_t i = premier; i <= dernier; ++i)
        combo->addItem(QString::number(i));
}

// Worked half-days: item 0 stands for no limit (8), item i for i - 1.
int32_t IndiceDJT(uint32_t valeur, const TQxbsSkinComboBox* combo)
{
    return valeur == SansLimiteDJT ? 0 : std::min<int32_t>(int32_t(valeur) + 1, combo->count() - 1);
}
uint32_t ValeurDJT(int32_t indice) { return indice <= 0 ? SansLimiteDJT : uint32_t(indice - 1); }

std::string NomVariable(uint8_t genre, uint32_t ressource)
{
    std::string texte;
    NomRessource(genre, ressource, 0, texte, 0);
    return texte;
}

// Makes the record current (the table's position is the caller's guard) and runs the setter.
template <class F>
void SurRessource(uint8_t genre, uint32_t ressource, F modifier)
{
    void* table = cadre::Handle(genre == GenreVarProfesseur ? TableProfesseur : TableClasse);
    if (table == nullptr || ressource == 0)
        return;
    XiPositionGuard garde(table);
    if (XiLireArticle(table, ressource))
        modifier();
}

} // namespace

TFormCoherenceVariable::TFormCoherenceVariable(QWidget* owner) : QWidget(owner)
{
    hide();
    const TypeInfosBase& infos = InfosBase();
    const int32_t jours = std::max(infos.NombreJours, 1), dernierJour = std::max(infos.DernierJour, 0);

    SkinGroupBoxDJT = new TQxSkinGroupBox(this);
    SkinGroupBoxDJT->SetCaption(TVar("DJT"));
    for (size_t c = 0; c < 2; ++c) {
        const int32_t x = 8 + int32_t(c) * (LargeurColonneVar + 8);
        LabelNomDJT[c] = new TQxLabel(SkinGroupBoxDJT);
        LabelNomDJT[c]->SetTransparent(true);
        LabelNomDJT[c]->setGeometry(x, 20, LargeurColonneVar, 18);
        SkinComboBoxDJTm[c] = new TQxbsSkinComboBox(SkinGroupBoxDJT);
        SkinComboBoxDJTs[c] = new TQxbsSkinComboBox(SkinGroupBoxDJT);
        for (TQxbsSkinComboBox* combo : {SkinComboBoxDJTm[c], SkinComboBoxDJTs[c]}) {
            combo->clear();
            combo->addItem(TVar("Rien"));
            for (int32_t i = 0; i <= jours - 1; ++i)
                combo->addItem(QString::number(i));
            connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { Ecrire(combo); });
        }
        // The row titles stand once, left of the first column; the second column holds its combos only.
        const int32_t xCombo = c == 0 ? x + 80 : x;
        SkinComboBoxDJTm[c]->setGeometry(xCombo, 40, 60, 20);
        SkinComboBoxDJTs[c]->setGeometry(xCombo, 40 + HauteurLigneVar, 60, 20);
        SkinCheckBoxUneDJParJour[c] = new TQxSkinCheckBox(SkinGroupBoxDJT);
        SkinCheckBoxUneDJParJour[c]->SetCaption(TVar("UneDJParJour"));
        SkinCheckBoxUneDJParJour[c]->setGeometry(x, 40 + 2 * HauteurLigneVar, LargeurColonneVar, 18);
        TQxSkinCheckBox* boite = SkinCheckBoxUneDJParJour[c];
        boite->OnClick = [this, boite](QObject*) { Ecrire(boite); };
        for (auto [y, cle] : {std::pair{40, "Matin"}, std::pair{40 + HauteurLigneVar, "Soir"}}) {
            if (c != 0)
                break;
            auto* libelle = new TQxLabel(SkinGroupBoxDJT);
            libelle->SetTransparent(true);
            libelle->SetCaption(TVar(cle));
            libelle->setGeometry(x, y + 2, 68, 18);
        }
    }

    SkinGroupBoxPLG = new TQxSkinGroupBox(this);
    SkinGroupBoxPLG->SetCaption(TVar("PLG"));
    LabelNomPLG = new TQxLabel(SkinGroupBoxPLG);
    LabelNomPLG->SetTransparent(true);
    LabelNomPLG->setGeometry(8, 20, 200, 18);
    SkinComboBoxPLGj = new TQxbsSkinComboBox(SkinGroupBoxPLG);
    SkinComboBoxPLGdj = new TQxbsSkinComboBox(SkinGroupBoxPLG);
    RemplirNombres(SkinComboBoxPLGj, 1, dernierJour);
    RemplirNombres(SkinComboBoxPLGdj, 1, 2 * dernierJour + 1);
    for (auto [combo, y, cle] : {std::tuple{SkinComboBoxPLGj, 40, "JourneesLibres"},
                                 std::tuple{SkinComboBoxPLGdj, 40 + HauteurLigneVar, "DemiJourneesLibres"}}) {
        auto* libelle = new TQxLabel(SkinGroupBoxPLG);
        libelle->SetTransparent(true);
        libelle->SetCaption(TVar(cle));
        libelle->setGeometry(8, y + 2, 130, 18);
        combo->setGeometry(140, y, 60, 20);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, c = combo] { Ecrire(c); });
    }
    for (TQxSkinGroupBox* boite : {SkinGroupBoxDJT, SkinGroupBoxPLG})
        boite->resize(boite->childrenRect().right() + 10, 40 + 3 * HauteurLigneVar + 8);
}

// The boxes come back first: the editor's box may still sit in the wizard's panel.
TFormCoherenceVariable::~TFormCoherenceVariable() { ReprendreBoites(); }

TFormCoherenceVariable::TValeurs TFormCoherenceVariable::Lire(uint8_t genre, uint32_t ressource)
{
    TValeurs v;
    if (ressource == 0)
        return v;
    if (genre == GenreVarProfesseur) {
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        if (p == nullptr)
            return v;
        XiPositionGuard garde(p);
        if (XiLireArticle(p, ressource))
            v = {p->MaxMatinsTravailles, p->MaxApresMidisTravailles, p->JoursLibresGarantis, p->DemiJoursLibresGarantis,
                 p->TravailEnDemiJournee != 0};
    } else if (genre == GenreVarClasse) {
        auto* c = cadre::Article<TClasse>(TableClasse);
        if (c == nullptr)
            return v;
        XiPositionGuard garde(c);
        if (XiLireArticle(c, ressource))
            v = {c->MaxMatinsTravailles, c->MaxApresMidisTravailles, 0, 0, c->TravailEnDemiJournee != 0};
    }
    return v;
}

std::pair<uint8_t, uint32_t> TFormCoherenceVariable::RessourceDeColonne(int32_t colonne) const
{
    const size_t i = size_t((colonne == 1) == !FEchangeDJT ? 0 : 1);
    return {FGenres[i], FRessources[i]};
}

void TFormCoherenceVariable::Preparer(uint8_t genre1, uint32_t ressource1, uint8_t genre2, uint32_t ressource2)
{
    FGenres = {genre1, genre2};
    FRessources = {genre1 == GenreVarProfesseur || genre1 == GenreVarClasse ? ressource1 : 0u,
                   genre2 == GenreVarProfesseur || genre2 == GenreVarClasse ? ressource2 : 0u};
    // With two resources both columns show only when a class among them has a limit of its own; otherwise
    // the single column shows the other one in place of a class.
    bool classeLimitee = false;
    for (size_t i = 0; i < 2; ++i) {
        const TValeurs v = Lire(FGenres[i], FRessources[i]);
        classeLimitee = classeLimitee || (FRessources[i] != 0 && FGenres[i] == GenreVarClasse &&
                                          (v.Matins < SansLimiteDJT || v.ApresMidis < SansLimiteDJT));
    }
    const bool deux = FRessources[0] != 0 && FRessources[1] != 0;
    FDeuxColonnes = deux && classeLimitee;
    FEchangeDJT = (deux && !classeLimitee && FGenres[0] == GenreVarClasse) || (FRessources[0] == 0 && FRessources[1] != 0);
    const bool deuxColonnes = FDeuxColonnes;
    SkinGroupBoxDJT->resize(8 + (deuxColonnes ? 2 : 1) * (LargeurColonneVar + 8) + 2, SkinGroupBoxDJT->height());
    for (QWidget* w : {static_cast<QWidget*>(SkinComboBoxDJTm[1]), static_cast<QWidget*>(SkinComboBoxDJTs[1]),
                       static_cast<QWidget*>(SkinCheckBoxUneDJParJour[1]), static_cast<QWidget*>(LabelNomDJT[1])})
        w->setVisible(deuxColonnes);
    // The free ranges are a teacher's.
    FGenrePLG = GenreVarProfesseur;
    FRessourcePLG = FGenres[0] == GenreVarProfesseur ? FRessources[0] : FGenres[1] == GenreVarProfesseur ? FRessources[1] : 0;
    Remplir();
}

void TFormCoherenceVariable::Remplir()
{
    FRemplissage = true;
    const bool deuxColonnes = FDeuxColonnes;
    for (int32_t c = 1; c <= 2; ++c) {
        const auto [genre, ressource] = RessourceDeColonne(c);
        const TValeurs v = Lire(genre, ressource);
        const size_t i = size_t(c - 1);
        SkinComboBoxDJTm[i]->setCurrentIndex(IndiceDJT(v.Matins, SkinComboBoxDJTm[i]));
        SkinComboBoxDJTs[i]->setCurrentIndex(IndiceDJT(v.ApresMidis, SkinComboBoxDJTs[i]));
        SkinCheckBoxUneDJParJour[i]->SetChecked(v.UneDemiJournee);
        LabelNomDJT[i]->SetCaption(deuxColonnes ? QString::fromStdString(NomVariable(genre, ressource)) : QString());
    }
    const TValeurs plg = Lire(FGenrePLG, FRessourcePLG);
    SkinComboBoxPLGj->setCurrentIndex(std::min<int32_t>(int32_t(plg.JoursLibres), SkinComboBoxPLGj->count() - 1));
    SkinComboBoxPLGdj->setCurrentIndex(std::min<int32_t>(int32_t(plg.DemiJoursLibres), SkinComboBoxPLGdj->count() - 1));
    LabelNomPLG->SetCaption(QString::fromStdString(NomVariable(FGenrePLG, FRessourcePLG)));
    FRemplissage = false;
}

void TFormCoherenceVariable::Ecrire(QObject* controle)
{
    if (FRemplissage)
        return;
    // A setter that refuses (a base that cannot be changed) leaves the value: the box shows it again.
    for (int32_t c = 1; c <= 2; ++c) {
        const size_t i = size_t(c - 1);
        const auto [genre, ressource] = RessourceDeColonne(c);
        const bool prof = genre == GenreVarProfesseur;
        if (controle == SkinComboBoxDJTm[i]) {
            const uint32_t v = ValeurDJT(SkinComboBoxDJTm[i]->currentIndex());
            SurRessource(genre, ressource, [&] {
                prof ? ModifierMaxMatinsTravaillesProfesseurCourant(v) : ModifierMaxMatinsTravaillesClasseCourante(v);
            });
        } else if (controle == SkinComboBoxDJTs[i]) {
            const uint32_t v = ValeurDJT(SkinComboBoxDJTs[i]->currentIndex());
            SurRessource(genre, ressource, [&] {
                prof ? ModifierMaxApresMidisTravaillesProfesseurCourant(v)
                     : ModifierMaxApresMidisTravaillesClasseCourante(v);
            });
        } else if (controle == SkinCheckBoxUneDJParJour[i]) {
            const bool v = SkinCheckBoxUneDJParJour[i]->Checked();
            SurRessource(genre, ressource, [&] {
                prof ? ModifierTravailEnDemiJourneeProfesseurCourant(v) : ModifierTravailEnDemiJourneeClasseCourante(v);
            });
        }
    }
    if (controle == SkinComboBoxPLGj) {
        const uint32_t v = uint32_t(std::max(SkinComboBoxPLGj->currentIndex(), 0));
        SurRessource(FGenrePLG, FRessourcePLG, [&] { ModifierJoursLibresGarantisProfesseurCourant(v); });
    } else if (controle == SkinComboBoxPLGdj) {
        const uint32_t v = uint32_t(std::max(SkinComboBoxPLGdj->currentIndex(), 0));
        SurRessource(FGenrePLG, FRessourcePLG, [&] { ModifierDemiJoursLibresGarantisProfesseurCourant(v); });
    }
    Remplir();
}

void TFormCoherenceVariable::Placer(QWidget* boite, QWidget* hote, QWidget* precedente)
{
    boite->setParent(hote);
    const int32_t x = precedente != nullptr ? precedente->geometry().right() + 1 + 4 : 0;
    boite->setGeometry(x, 0, boite->width(), std::max(hote->height(), boite->height()));
    boite->show();
}

QWidget* TFormCoherenceVariable::PlacerDemiJourneesTravaillees(QWidget* hote, QWidget* precedente)
{
    Placer(SkinGroupBoxDJT, hote, precedente);
    return SkinGroupBoxDJT;
}

QWidget* TFormCoherenceVariable::PlacerPlagesLibres(QWidget* hote, QWidget* precedente)
{
    Placer(SkinGroupBoxPLG, hote, precedente);
    return SkinGroupBoxPLG;
}

void TFormCoherenceVariable::ReprendreBoites()
{
    for (TQxSkinGroupBox* boite : {SkinGroupBoxDJT, SkinGroupBoxPLG}) {
        boite->hide();
        boite->setParent(this);
    }
    if (FIndisponibilites) {
        FIndisponibilites->SkinGroupBoxIndispos->hide();
        FIndisponibilites->SkinGroupBoxIndispos->setParent(FIndisponibilites.get());
    }
}

void TFormCoherenceVariable::PreparerIndisponibilites(uint8_t genreIndisponibilite, uint8_t genreEchec, uint32_t echec,
                                                      const TypeDomaineHebdomadaire& semaines,
                                                      const std::vector<uint32_t>& cours, uint8_t genrePartenaire,
                                                      const std::vector<uint32_t>& partenaires)
{
    if (FIndisponibilites) {
        ReprendreBoites();
        FIndisponibilites.reset();
    }
    FCoursProbleme.clear();
    {
        XiPositionGuard garde(cadre::Handle(TableCours));
        for (uint32_t c : cours) {
            if (c == 0 || !ChercherCours(c))
                continue;
            const uint32_t pere = cadre::Article<TCours>(TableCours)->CoursPere;
            const uint32_t retenu = pere != 0 ? pere : c;
            if (std::find(FCoursProbleme.begin(), FCoursProbleme.end(), retenu) == FCoursProbleme.end())
                FCoursProbleme.push_back(retenu);
        }
    }
    FGenreIndisponibilite = genreIndisponibilite;
    if (genreIndisponibilite == 0)
        return;
    if (partenaires.size() == 1)
        FIndisponibilites = std::make_unique<TFormIndisponibilites>(genreEchec, *this, semaines, partenaires[0],
                                                                    genrePartenaire, echec);
    else
        FIndisponibilites = std::make_unique<TFormIndisponibilites>(genreEchec, *this, semaines, partenaires,
                                                                    genrePartenaire, echec);
}

QWidget* TFormCoherenceVariable::PlacerIndisponibilites(QWidget* hote, QWidget* precedente)
{
    if (!FIndisponibilites)
        return precedente;
    Placer(FIndisponibilites->SkinGroupBoxIndispos, hote, precedente);
    return FIndisponibilites->SkinGroupBoxIndispos;
}

bool TFormCoherenceVariable::CoursDuProblemeSuivant(int32_t& curseur, uint32_t& cours)
{
    // A course of the failure deleted since is passed over.
    for (size_t i = size_t(curseur + 1); i < FCoursProbleme.size(); ++i)
        if (ChercherCours(FCoursProbleme[i])) {
            curseur = int32_t(i);
            cours = FCoursProbleme[i];
            return true;
        }
    curseur = -1;
    return false;
}
