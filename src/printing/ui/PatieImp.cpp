/*
 * Shows a waiting window while a print procedure runs in the same call. The constructor measures
 * the text to settle the width, then places everything from it. ExecuterSousPatienceImpParDefaut
 * chooses between text and gauge, shows the window and passes it to the procedure, and
 * InscrireAttentesImpression makes that function the hook's.
 */
#include "printing/ui/PatieImp.h"

#include "controls/waits/VclJauge.h"
#include "controls/gfx/ImagesRessources.h"
#include "framework/base/Dictionnaire.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

TPatienterImp::TPatienterImp(const std::string& texte, QWidget* owner)
    : TFenetrePatienceImp("PatieImpVraimentInterrompre", owner)
{
    int largeur = 172;
    const int hauteur = 182;
    QFont police(QStringLiteral("Arial"), 10);
    police.setBold(true);
    const QString texteQt = QString::fromStdString(texte);
    // A text 200 pixels wide needs 204, more than the 160 available, so the window becomes 216
    // wide and the text starts at x 6.
    const int w = QFontMetrics(police).horizontalAdvance(texteQt);
    // The text's panel is the window less 12 pixels: a longer text widens the window.
    if (largeur - 12 < w + 4)
        largeur = w + 16;
    resize(largeur, hauteur);
    Panel1->setGeometry(0, 0, largeur, hauteur);

    const QImage image = ChargerImageRessource(TClasseGraphique::Bitmap, "PATIENCE");
    Image1 = new QLabel(Panel1);
    Image1->setPixmap(QPixmap::fromImage(image));
    Image1->setGeometry((largeur - image.width()) / 2, 8, image.width(), image.height());

    Texte = new QLabel(texteQt, Panel1);
    Texte->setFont(police);
    Texte->setAlignment(Qt::AlignCenter);
    Texte->setGeometry((largeur - (w + 4)) / 2, hauteur - 84, w + 4, 24);

    // Same band as the text (y 94 to 126 against 98 to 122), so only one of the two can be shown.
    PanelJauge->setGeometry(4, hauteur - 88, largeur - 8, 32);
    LabelGeneration->setText(QStringLiteral(" ") + QString::fromStdString(TraduireCle("patieimpG")));

    Interrompre->setText(QStringLiteral("  ") + QString::fromStdString(TraduireCle("PatieImpInterrompre")));
    Interrompre->setGeometry(4, hauteur - 48, largeur - 8, 30);
    Centrer();
}

void TPatienterImp::TexteInfoProgression(const std::string& texte)
{
    // The label keeps the width measured in the constructor, so the first text should be the
    // longest.
    Texte->setText(QString::fromStdString(texte));
}

void ExecuterSousPatienceImpParDefaut(const std::string& texte, const TProcedureSousPatienceImp& procedure, bool jauge,
                                      bool boutonInterrompre)
{
    TPatienterImp fenetre(texte);
    if (jauge) {
        fenetre.PanelJauge->show();
        fenetre.Texte->hide();
    }
    // Nobody stops what does not poll the window.
    fenetre.Interrompre->setVisible(boutonInterrompre);
    fenetre.Afficher();
    // Declared after the window, so destroyed before it: Masquer runs on a live window, even when
    // the procedure throws.
    struct Masquage {
        TPatienterImp& Fenetre;
        ~Masquage() { Fenetre.Masquer(); }
    } masquage{fenetre};
    procedure(fenetre);
}

void InscrireAttentesImpression()
{
    VOK_UNITE_INSCRITE();
    CrochetsDePatienceImp().Executer = ExecuterSousPatienceImpParDefaut;
}
