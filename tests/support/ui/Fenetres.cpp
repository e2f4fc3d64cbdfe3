#include "support/ui/Fenetres.h"

#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/Registre.h"
#include "framework/files/VclFichi.h"
#include "platform/RegistryStore.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "controls/ApplicationTarvesk.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "shell/FicheGlobale.h"
#include "controls/FichesFlottantes.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace vok::test {

namespace {

QImage Enregistrer(const QImage& capture, const QString& nom)
{
    QImage image = capture.convertToFormat(QImage::Format_RGB32);
    const QString dossier = QCoreApplication::applicationDirPath() + QStringLiteral("/captures");
    QDir().mkpath(dossier);
    image.save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
    return image;
}

} // namespace

QImage Capturer(QWidget& widget, const QString& nom)
{
    return Enregistrer(widget.grab().toImage(), nom);
}

QImage CapturerEcran(const QString& nom)
{
    QScreen* ecran = QGuiApplication::primaryScreen();
    return Enregistrer(ecran != nullptr ? ecran->grabWindow(0).toImage() : QImage(), nom);
}

QRect EtendueEncre(const QImage& image, const QColor& fond, QRect zone)
{
    if (zone.isEmpty())
        zone = image.rect();
    zone &= image.rect();
    QRect etendue;
    const QRgb f = fond.rgb() & 0xFFFFFF;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != f)
                etendue |= QRect(x, y, 1, 1);
    return etendue;
}

int RepondreAuxModales(const std::function<void()>& action, const std::function<void(QWidget& modale)>& repondre)
{
    int nombre = 0;
    QPointer<QWidget> derniere;
    QElapsedTimer attente;
    QTimer veille;
    veille.setInterval(5);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || !modale->isVisible())
            return;
        if (modale == derniere) {
            // An answer that did not close its window would hang the test.
            if (attente.elapsed() > 5000) {
                ADD_FAILURE() << "fenêtre modale restée ouverte après sa réponse";
                modale->close();
            }
            return;
        }
        derniere = modale;
        attente.start();
        ++nombre;
        repondre(*modale);
    });
    veille.start();
    action();
    veille.stop();
    return nombre;
}

void FermerFenetrePrincipale(std::unique_ptr<TFicheMenus>& menus, std::unique_ptr<TEcranPrincipal>& ecran)
{
    {
        BaseCouranteGuard base(0);
        EntreeFichierBase(0).SetModifie(false);
        ToutesBasesModifiees = false;
        FermerBase();
        FixerNomBaseCourante("");
    }
    menus.reset();
    ecran.reset();
    LibererFichesFlottantes();
    LibererFicheGlobale();
    TInstanceApplicationTarvesk::Finaliser();
    FinaliserArchivage();
    LibererRegistre();
    RegistryStore::SetUserFile({});
}

} // namespace vok::test
