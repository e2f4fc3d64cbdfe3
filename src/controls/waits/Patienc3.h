#pragma once

#include "controls/waits/AttenteSansFermeture.h"
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;

// The small wait form of work repeated a known number of times: a picture, the message and the number of
// runs left. While it shows, every other window of the program is disabled; hiding it enables them again.
class TPatienceCompteur : public TAttenteSansFermeture<QWidget> {
    Q_OBJECT

public:
    explicit TPatienceCompteur(const std::string& texte, QWidget* owner = nullptr);
    ~TPatienceCompteur() override;

    QWidget* Panel1;
    QLabel* Image1;
    QLabel* Texte;
    QLabel* Compteur;

    // Shows the number (the window repaints only when asked).
    void AfficherNombre(uint32_t n, bool repeindre);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void ReactiverFenetres();
    std::vector<QPointer<QWidget>> FDesactivees;
};

// The default counting wait: the form shows the count, then each run's number from the count down to 1,
// repainted every ten; the form goes also when the procedure throws.
void AttendreAvecCompteurParDefaut(const std::string& texte, const std::function<void()>& procedure, uint32_t nombre);

// Installs the default counting wait in the core's wait hooks.
void InscrirePatienc3();
