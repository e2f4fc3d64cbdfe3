/*
 * Helpers with which window tests show, capture, answer and take down the program's windows. The
 * captures pass through one function that fixes the pixel format and writes the PNG, while the X11
 * helpers read the window manager's own view through xprop. RepondreAuxModales and
 * ReponsesSelection act from a 5 ms timer, so they need a running event loop. ArreterProgramme
 * ends by calling FermerFenetrePrincipale, and both close the base of slot 0.
 */
#include "support/ui/Fenetres.h"

#include <QtCore/QProcess>
#include <QtTest/QTest>

#include "controls/lists/QxControleOngletsEtAffichages.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/gfx/ObjetsAffichage.h"
#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/Registre.h"
#include "framework/files/VclFichi.h"
#include "platform/RegistryStore.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "controls/base/ApplicationTarvesk.h"
#include "shell/ApplicationVok.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "shell/FicheGlobale.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/forms/FichesFlottantes.h"
#include "controls/lists/QxSkinListe.h"
#include "lists/ui/FicSelec.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace vok::test {

namespace {

// One format for every capture lets pixels be compared whatever the source gave. A name already
// used replaces its file; a null image comes back null and writes nothing, without failing the
// test.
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

QString EtatFenetreX11(const QWidget& fenetre)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(fenetre.winId()),
                                          QStringLiteral("_NET_WM_STATE")});
    return xprop.waitForFinished(10000) ? QString::fromUtf8(xprop.readAllStandardOutput()) : QString();
}

QStringList EmpilementX11()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(10000))
        return {};
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x…, 0x…"
    const QString sortie = QString::fromUtf8(xprop.readAllStandardOutput());
    // Without the property xprop prints no '#', hence the empty list. From "# 0x1a, 0x2b" the
    // parts are trimmed to "0x1a" and "0x2b", in the order given.
    const qsizetype diese = sortie.indexOf(QLatin1Char('#'));
    if (diese < 0)
        return {};
    QStringList ids;
    for (const QString& id : sortie.mid(diese + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << id.trimmed();
    return ids;
}

QString IdentifiantX11(const QWidget& fenetre)
{
    return QStringLiteral("0x") + QString::number(fenetre.winId(), 16);
}

bool MontrerPrincipaleX11(QWidget& principale)
{
    principale.setWindowTitle(QStringLiteral("VOK"));
    principale.setGeometry(40, 40, 900, 700);
    principale.show();
    if (!QTest::qWaitForWindowExposed(&principale))
        return false;
    // Requested only once the window is exposed; activation is asynchronous, hence the wait of up
    // to 20 seconds.
    principale.activateWindow();
    return QTest::qWaitFor([&] { return principale.isActiveWindow(); }, 20000);
}

// An empty string means success. Each poll runs a new xprop, and etat stays outside the lambda so
// that the last answer read goes into the message.
std::string AuDessusSansFocusX11(const QWidget& fenetre, const QWidget& principale)
{
    QString etat;
    if (!QTest::qWaitFor([&] {
            etat = EtatFenetreX11(fenetre);
            return etat.contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
        }, 20000))
        return "pas au-dessus : " + etat.toStdString();
    // A focus change can arrive after the state does: this pause lets it be processed before the
    // checks.
    QTest::qWait(200);
    if (!principale.isActiveWindow())
        return "la fenêtre principale a perdu le focus";
    return fenetre.isActiveWindow() ? "la fenêtre a pris le focus" : "";
}

QImage CapturerEcran(const QString& nom)
{
    QScreen* ecran = QGuiApplication::primaryScreen();
    return Enregistrer(ecran != nullptr ? ecran->grabWindow(0).toImage() : QImage(), nom);
}

// Differing pixels at (3, 4) and (7, 5) give x 3, y 4, width 5, height 2. An image holding only
// fond, or a zone wholly outside it, gives a null rectangle.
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

// The action blocks in the modal window's own event loop; the timer firing inside that loop is
// what reaches the window.
int RepondreAuxModales(const std::function<void()>& action, const std::function<void(QWidget& modale)>& repondre)
{
    int nombre = 0;
    // A QPointer turns null when its window is destroyed, so a later window at the same address
    // still counts as new.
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
        // Noted before the answer, which may destroy the window; later ticks then wait for it to
        // close instead of answering twice.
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

struct ReponsesSelection::Donnees {
    std::vector<std::string> Textes;
    std::function<void()> Avant;
    QTimer Veille;
};

// Each showing uses up one text: with {"ANGLAIS", ""} the first looks for ANGLAIS, the second
// cancels, and later ones cancel too since none is left.
ReponsesSelection::ReponsesSelection(std::vector<std::string> textes, std::function<void()> avant)
    : F(std::make_unique<Donnees>())
{
    F->Textes = std::move(textes);
    F->Avant = std::move(avant);
    F->Veille.setInterval(5);
    QObject::connect(&F->Veille, &QTimer::timeout, [this] {
        TFicheSelection* s = FicheSelection();
        if (s == nullptr || !s->isVisible())
            return;
        Places.push_back(s->pos());
        if (F->Avant)
            F->Avant();
        if (F->Textes.empty() || F->Textes.front().empty()) {
            if (!F->Textes.empty())
                F->Textes.erase(F->Textes.begin());
            s->Annuler();
            return;
        }
        // A row of 0 or less means not found. EXPECT_GT is not fatal, so the failure is recorded
        // and the window is still validated or cancelled.
        const int32_t ligne = s->Rechercher(F->Textes.front());
        EXPECT_GT(ligne, 0) << F->Textes.front();
        F->Textes.erase(F->Textes.begin());
        if (ligne > 0)
            s->ListeSelection->SelectionnerLigne(static_cast<uint32_t>(ligne));
        s->Valider();
        // A validation the window refuses would leave it open: cancelled then.
        if (s->isVisible())
            s->Annuler();
    });
    F->Veille.start();
}

// Defined here, where Donnees is complete. F is declared after Places and so is destroyed first,
// which stops the timer before the list it fills goes.
ReponsesSelection::~ReponsesSelection() = default;

struct FenetreBandeOnglets::Donnees {
    TGroupesDeTravail Groupes;
    TGroupeDeTravail* Groupe = new TGroupeDeTravail(&Groupes, "CHARGE");
    std::vector<std::unique_ptr<QImage>> Images;
    QWidget Fenetre;
    TQxControleOngletsEtAffichages* Bande = new TQxControleOngletsEtAffichages(&Fenetre);
};

FenetreBandeOnglets::FenetreBandeOnglets() : F(std::make_unique<Donnees>())
{
    Donnees& d = *F;
    d.Groupe->Libelle = "Charge";
    const char* onglets[3][2] = {{"PROF", "Professeurs"}, {"CLASSE", "Classes"}, {"SALLE", "Salles"}};
    TAffichage* premier = nullptr;
    for (const auto& [id, libelle] : onglets) {
        auto* onglet = new TOnglet(d.Groupe->Onglets(), id);
        onglet->Libelle = libelle;
        for (const char* affichage : {"LISTE", "GRILLE", "FICHE"}) {
            auto* a = new TAffichage(onglet->Affichages(), affichage);
            a->Libelle = affichage;
            // A strip of five 18 × 18 squares.
            auto image = std::make_unique<QImage>(90, 18, QImage::Format_RGB32);
            image->fill(QColor(20, 120, 20));
            // The display gets a bare pointer, so Images keeps the picture; the unique_ptr leaves
            // its address unchanged when the vector grows.
            a->AffecterImage(image.get());
            d.Images.push_back(std::move(image));
            if (premier == nullptr)
                premier = a;
        }
    }
    premier->Activer(true, true);
    d.Fenetre.resize(700, 60);
    d.Bande->setGeometry(0, 0, 700, 39);
    d.Bande->AffecterOnglets(d.Groupe->Onglets());
    d.Fenetre.show();
    QCoreApplication::processEvents();
}

FenetreBandeOnglets::~FenetreBandeOnglets()
{
    // Deleted ahead of F, while the workgroup and the images still exist; Qt takes a deleted child
    // off its parent's list, so Fenetre does not delete it again.
    delete F->Bande;
}

QWidget& FenetreBandeOnglets::Fenetre()
{
    return F->Fenetre;
}

TQxControleOngletsEtAffichages& FenetreBandeOnglets::Bande()
{
    return *F->Bande;
}

// Onglets and OngletsActifs are filled together, index for index, as PrintTo relies on.
FenetreBandeOnglets::Releve FenetreBandeOnglets::Relever() const
{
    Releve r;
    r.Courant = F->Groupe->Onglets()->Courant();
    for (const TGraphicTab* onglet : F->Bande->ListeOnglets()) {
        r.Onglets.push_back(onglet->geometry());
        r.OngletsActifs.push_back(onglet->isEnabled());
    }
    for (const TQxFlatBoutonImage* bouton : F->Bande->BoutonsAffichage())
        if (bouton->isVisible())
            r.Boutons.push_back(bouton->geometry());
    return r;
}

// GoogleTest finds this through the argument's namespace and prints a Releve with it when a
// comparison fails. A disabled tab at 10, 0 of 80 × 39 gives " (10,0 80x39) inactif".
void PrintTo(const FenetreBandeOnglets::Releve& releve, std::ostream* flux)
{
    const auto rect = [flux](const QRect& r) {
        *flux << " (" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
    };
    *flux << "courant " << releve.Courant << ", onglets";
    for (size_t i = 0; i < releve.Onglets.size(); ++i) {
        rect(releve.Onglets[i]);
        *flux << (releve.OngletsActifs[i] ? "" : " inactif");
    }
    *flux << ", boutons";
    for (const QRect& r : releve.Boutons)
        rect(r);
}

namespace {

// The guard keeps slot 0 current up to the last call, and the modified marks are cleared before
// FermerBase looks at the base.
void FermerBasePrincipale()
{
    BaseCouranteGuard base(0);
    EntreeFichierBase(0).SetModifie(false);
    ToutesBasesModifiees = false;
    FermerBase();
    FixerNomBaseCourante("");
}

} // namespace

// Outside an event loop processEvents leaves deferred deletions pending, hence the explicit send.
// The rounds repeat because a deletion may post further events.
void TraiterEvenementsAffichages()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The display is dropped while the menus and the window still exist, and deferred deletions run
// before Terminer. FermerFenetrePrincipale then finds both pointers null, so its resets do
// nothing.
void ArreterProgramme(std::unique_ptr<TFicheMenus>& menus, std::unique_ptr<TEcranPrincipal>& ecran)
{
    if (TGroupesDeTravailVOK* groupes = ApplicationVok().GroupesDeTravail())
        groupes->ChangerAffichage(nullptr, nullptr);
    FermerBasePrincipale();
    menus.reset();
    ecran.reset();
    TraiterEvenementsAffichages();
    ApplicationVok().Terminer();
    FermerFenetrePrincipale(menus, ecran);
}

void FermerFenetrePrincipale(std::unique_ptr<TFicheMenus>& menus, std::unique_ptr<TEcranPrincipal>& ecran)
{
    FermerBasePrincipale();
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
