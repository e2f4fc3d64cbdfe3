#pragma once

// The window of the pairs of unlinked parts that share students, shown when student management is switched
// on: per pair the user restores the link (double click) or unticks the common students from one part;
// validation applies the choices once no pair is left unsettled.

#include "controls/forms/QxFormArrondie.h"

#include <QtGui/QImage>

#include <cstdint>
#include <functional>

class QLabel;
class TPartiesElevesEnCommun;
class TQxSkinListe;
class TQxbsSkinButton;

class TFichePartieElevesEnCommun : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFichePartieElevesEnCommun(TPartiesElevesEnCommun& paires);

    QLabel* PremiereLigne;
    QLabel* DeuxiemeLigne;
    QLabel* TroisiemeLigne;
    QLabel* QuatriemeLigne;
    QLabel* CinquiemeLigne;
    QLabel* TitreEleveConcerne;
    TQxSkinListe* ListeDeParties;
    TQxSkinListe* ListeEleves;
    TQxbsSkinButton* BoutonAnnuler;
    TQxbsSkinButton* BoutonValider;

    // The row of the pairs list shown in the students list (a pair, never a class row).
    size_t PaireCourante() const { return FCourante; }
    void SelectionnerPaire(size_t ligne);
    // The clicks of the lists: a student's part (1 or 2) ticked or unticked, a pair's link toggled.
    void BasculerEleve(int32_t rang, int32_t partie);
    void BasculerLien(size_t ligne);
    void BoutonValiderClick();
    bool Valide() const { return FValide; }

private:
    void InitialiserAffichageListeDePartiesEleveEnCommun();
    void InitialiserAffichageListeEleveEnCommun();
    void Rafraichir();

    TPartiesElevesEnCommun& FPaires;
    size_t FCourante = 0;
    bool FValide = false;
    QImage FLien, FLienSelection, FCoche, FBonhomme;
};

// The window run modally over the pairs: true when validated.
bool TraiterPartiesEnCommunFenetre(TPartiesElevesEnCommun& paires);

// The pairs window and the boxes of student management; the two Edit commands on the parts.
void InscrireFicPartieElevesEnCommun(std::function<void()>& retablirLiensParDefaut,
                                     std::function<void()>& supprimerElevesDesParties);
