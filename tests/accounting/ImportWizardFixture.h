// The parameterisable imports through the program's start on the demonstration dossier: the
// accounting commands installed, message boxes recorded, files written in the test's folder,
// and the wizard's pages worked as a user would.
#pragma once

#include "accounting/masterdata/ImportWizard.h"
#include "core/NativePath.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/InstallAccounting.h"
#include "tests/support/DemoAppTest.h"
#include "tests/support/RecordingMessageBoxes.h"

#include <QAbstractButton>
#include <QComboBox>

#include <fstream>
#include <functional>
#include <string>

namespace tx::test {

class ImportWizardFixture : public DemoAppTest {
protected:
    void BeforeStart() override { tx::shell::InstallAccounting(*m_app); }
    void SetUp() override {
        DemoAppTest::SetUp();
        m_previousBoxes = SetMessageBoxHandler(&m_boxes);
    }
    void TearDown() override {
        SetMessageBoxHandler(m_previousBoxes);
        CTarlenApp::SetAccountingCommands(nullptr);
        DemoAppTest::TearDown();
    }

    // The file written in the test's folder; its path as the program writes paths.
    std::string WriteImportFile(const char* name, const std::string& bytes) {
        const std::filesystem::path path = m_folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return tx::core::NativeToProgramPath(path.string()).c_str();
    }
    // Runs the import command; `act` works the wizard of that title.
    void RunWizard(unsigned command, UINT title, std::function<void(ImportWizard&)> act) {
        tx::ui::ModalScript script;
        script.ExpectDialog(title, [&](CWnd& window) {
            auto& wizard = dynamic_cast<ImportWizard&>(window);
            act(wizard);
            return int(IDCANCEL);
        });
        Run(command);
        EXPECT_EQ(script.Verify(), "");
    }

    static UINT Active(ImportWizard& wizard) { return wizard.GetActivePage()->GetTemplateId(); }
    static QAbstractButton* Button(ImportWizard& wizard, int id) {
        CWnd* item = wizard.GetActivePage()->GetDlgItem(id);
        return item ? qobject_cast<QAbstractButton*>(item->GetWidget()) : nullptr;
    }
    static bool Checked(ImportWizard& wizard, int id) { return Button(wizard, id)->isChecked(); }
    static QWidget* Control(ImportWizard& wizard, int id) {
        return wizard.GetActivePage()->GetDlgItem(id)->GetWidget();
    }
    // The file page filled (the saved format chosen first when one is named), then Next.
    static void ChooseFile(ImportWizard& wizard, const std::string& path,
                           const std::string& savedFormat = {}, const std::string& newFormat = {}) {
        ASSERT_EQ(Active(wizard), UINT(IDD_IMPORT_FICHIER));
        auto* formats = qobject_cast<QComboBox*>(Control(wizard, 7423));
        if (!savedFormat.empty()) {
            const int index = formats->findText(QString::fromStdString(savedFormat));
            ASSERT_GE(index, 0) << savedFormat;
            formats->setCurrentIndex(index);
            Q_EMIT formats->activated(index);
            EXPECT_EQ(wizard.GetActivePage()->GetDlgItemText(7424), path) << "the saved file";
        } else {
            wizard.GetActivePage()->SetDlgItemText(7424, path.c_str());
            wizard.GetActivePage()->SetDlgItemText(7423, newFormat.c_str());
        }
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(wizard), UINT(IDD_IMPORT_SCHEMA));
    }
    // Next until the check page, then Finish; false when the check held the run back.
    static bool Finish(ImportWizard& wizard) {
        while (Active(wizard) != UINT(IDD_IMPORT_RECONCILIATION))
            if (!wizard.PressButton(PSBTN_NEXT))
                return false;
        return wizard.PressButton(PSBTN_FINISH);
    }
    RecordingMessageBoxes m_boxes;
    IMessageBoxHandler* m_previousBoxes = nullptr;
};

} // namespace tx::test
