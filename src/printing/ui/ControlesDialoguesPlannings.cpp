#include "printing/ui/ControlesDialoguesPlannings.h"

#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "printing/plannings/FicPParm.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QLabel>

#include <algorithm>

QString TexteEncadre(const char* cle)
{
    return QLatin1Char(' ') + TexteTraduit(cle) + QLatin1Char(' ');
}

QLabel* EtiquetteDialogue(QWidget* parent, const char* cle, int x, int y, int largeur)
{
    auto* l = new QLabel(cle ? TexteTraduit(cle) : QString(), parent);
    l->setGeometry(x, y, largeur, 16);
    return l;
}

TQxSkinGroupBox* GroupeDialogue(QWidget* parent, const char* cle, int x, int y, int largeur, int hauteur)
{
    auto* g = new TQxSkinGroupBox(parent);
    g->SetCaption(TexteEncadre(cle));
    g->setGeometry(x, y, largeur, hauteur);
    return g;
}

TQxbsSkinComboBox* ListeDialogue(QWidget* parent, int x, int y, int largeur, int premier, int dernier)
{
    auto* l = new TQxbsSkinComboBox(parent);
    l->setGeometry(x, y, largeur, 21);
    for (int i = premier; i <= dernier; ++i)
        l->addItem(QString::number(i));
    return l;
}

TQxbsSkinEdit* EditCentimetres(QWidget* parent, int x, int y, int entiers)
{
    auto* e = new TQxbsSkinEdit(parent);
    e->setInputMask(entiers >= 2 ? QStringLiteral("99,9; ") : QStringLiteral("9,9; "));
    e->setGeometry(x, y, entiers >= 2 ? 48 : 40, 21);
    return e;
}

int32_t DixiemesSaisis(const TQxbsSkinEdit* edit)
{
    return TexteCmEnMm(BlancsEnZeros(edit->text()));
}

QString TexteDixiemes(int32_t dixiemes, int entiers)
{
    dixiemes = std::clamp(dixiemes, 0, entiers >= 2 ? 999 : 99);
    // Every position filled: a blank before the digits would be read as a digit when the mask moves it.
    return QStringLiteral("%1,%2").arg(dixiemes / 10, entiers >= 2 ? 2 : 1, 10, QLatin1Char('0')).arg(dixiemes % 10);
}

int32_t NombreChoisi(const TQxbsSkinComboBox* liste)
{
    return liste->currentIndex() < 0 ? 0 : liste->currentText().toInt();
}

void SelectionnerSansEvenement(TQxbsSkinComboBox* liste, int index)
{
    const QSignalBlocker garde(liste);
    liste->setCurrentIndex(std::clamp(index, -1, liste->count() - 1));
}
