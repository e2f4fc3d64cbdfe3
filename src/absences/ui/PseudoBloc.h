#pragma once

// A light rectangle laid over a timetable grid to look like a course block without being one: a grey face,
// an optional coloured frame, a raised bevel and a centred bold caption. Mouse presses pass to the grid
// beneath, so a click on the block acts as a click on the grid.

#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>

class TPseudoBloc : public QWidget {
    Q_OBJECT

public:
    explicit TPseudoBloc(QWidget* grille);

    void Afficher(const QRect& rect, const QString& texte, TColor couleurFond, TColor couleurCadre, int32_t epaisseur);
    void AfficherSansTexte(const QRect& rect, TColor couleurCadre, int32_t epaisseur);
    void AffecterCouleur(TColor couleur);
    // Presses, moves and releases handed to the grid (each on or off).
    void RelayerSouris(bool enfoncement, bool deplacement, bool relachement);

    bool AvecTexte = true;
    bool AvecCadre = false;
    bool AvecRelief = true;
    TColor CouleurCadre = 0;
    int32_t EpaisseurCadre = 0;
    QString Texte;
    TColor CouleurFond = 0x808080;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool Relayer(QMouseEvent* e, bool actif);
    bool FEnfoncement = false, FDeplacement = false, FRelachement = false;
};
