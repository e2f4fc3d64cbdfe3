#pragma once

#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/OuvertureBase.h"
#include "settings/InfosBase.h"
#include "shell/Consultation.h"
#include "shell/WinParametre.h"

#include <QtCore/QString>

namespace vok::test {

// The current base consulted by a user of its mode 1 holding the given rights, as the program lets him in: the
// mode's password and rights in the base's settings, consultation entered, the password typed in the password
// window, which puts the mode's rights in force. At the end the mode is left and the rights in force and the
// base's mode 1 are put back.
class ConsultationDeTest {
public:
    explicit ConsultationDeTest(const DroitsConsultation& droits)
    {
        TypeInfosBase& infos = InfosBase();
        FixerMotDePasseConsultation(infos, 1, MotDePasse);
        infos.DroitsConsultation1 = droits;
        EntrerModeConsultation();
        TFicheMotDePasse fiche;
        fiche.Password->setText(QString::fromLatin1(MotDePasse));
        fiche.BtnOkClick();
        FAccepte = fiche.ModeAccepte() == 1;
    }
    ~ConsultationDeTest()
    {
        if (ModeConsultation())
            QuitterModeConsultation();
        DroitsConsultationCourants() = FDroitsEnVigueur;
        TypeInfosBase& infos = InfosBase();
        infos.MotDePasseConsultation1 = FMotDePasse;
        infos.DroitsConsultation1 = FDroits;
    }
    ConsultationDeTest(const ConsultationDeTest&) = delete;
    ConsultationDeTest& operator=(const ConsultationDeTest&) = delete;

    // The password window let the user in.
    bool Accepte() const { return FAccepte; }

private:
    static constexpr const char* MotDePasse = "lecture";
    const DroitsConsultation FDroitsEnVigueur = DroitsConsultationCourants();
    const std::string FMotDePasse = InfosBase().MotDePasseConsultation1;
    const DroitsConsultation FDroits = InfosBase().DroitsConsultation1;
    bool FAccepte = false;
};

} // namespace vok::test
