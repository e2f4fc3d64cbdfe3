/*
 * Builds a small wait window with a picture beside a wrapped message and runs the caller's work
 * under it through TFenetreAttente::Executer. The entry point with data only binds the pointer to
 * the procedure, so both take the same path.
 */
#include "controls/waits/Patienc2.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

TPatience2::TPatience2(const std::string& message)
{
    setWindowTitle(QStringLiteral("Patientez 2"));
    setFixedSize(218, 49);
    QFrame* panel = CreerPanneauAttente(this, false, 1, QCouleur(0xFF0000) /* blue */);
    Panel1 = panel;
    panel->setGeometry(rect());

    Image1 = new QLabel(panel);
    Image1->setGeometry(3, 8, 38, 32);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap::fromImage(ChargerImageRessource(TClasseGraphique::Bitmap, "PATIENCE2")));

    Texte = new QLabel(panel);
    Texte->setAlignment(Qt::AlignCenter);
    Texte->setWordWrap(true);
    QPalette blanc = Texte->palette();
    blanc.setColor(QPalette::WindowText, Qt::white);
    Texte->setPalette(blanc);
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(13);
    police.setBold(true);
    // Font and text must both be set before heightForWidth below, which measures with them.
    Texte->setFont(police);
    Texte->setText(QString::fromStdString(message));
    // The label keeps its width and takes the height of its lines, centred when the panel has room.
    const int hauteur = Texte->heightForWidth(160);
    const int haut = hauteur < panel->height() ? (panel->height() - hauteur) / 2 : 0;
    Texte->setGeometry(48, haut, 160, hauteur);
}

void Patience2ParDefaut(const std::string& message, const std::function<void()>& travail)
{
    TFenetreAttente::Executer<TPatience2>(message, travail);
}

void Patience2AvecDonneeParDefaut(const std::string& message, const TProcedureAvecDonnee& travail, void* donnee)
{
    // The lambda refers to this call's own arguments, so it must not be kept after the call.
    TFenetreAttente::Executer<TPatience2>(message, [&] { travail(donnee); });
}
