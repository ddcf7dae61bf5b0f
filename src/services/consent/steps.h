#pragma once

#include "services/consent/user_consent_settings.h"

namespace Orvet::Steps {

/// Starts the CMP, without waiting for its answer.
class InitStep : public BaseStep {
public:
    const char* TypeName() const override { return "Orvet.Steps.InitStep"; }
    engine::Task<> DoStep(const UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) override;
};

/// Shows the GDPR window to whoever has never accepted it.
class GdprStep : public BaseStep {
public:
    const char* TypeName() const override { return "Orvet.Steps.GdprStep"; }
    engine::Task<> DoStep(const UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) override;
};

/// Waits for the CMP, and shows its first layer where that is due.
class CmpStep : public BaseStep {
public:
    static constexpr float MaxTimeWaitingCmp = 20;

    const char* TypeName() const override { return "Orvet.Steps.CmpStep"; }
    engine::Task<> DoStep(const UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) override;
};

/// Shows the CMP again, from the settings.
class SettingsCmpStep : public BaseStep {
public:
    const char* TypeName() const override { return "Orvet.Steps.SettingsCmpStep"; }
    bool IsStepReadyToDo(const UserConsentContext& context) const override;
    engine::Task<> DoStep(const UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) override;

private:
    engine::Ref<const engine::Object> isShowing;
};

/// The question about tracking, which only another platform asks: never ready here.
class AttStep : public BaseStep {
public:
    const char* TypeName() const override { return "Orvet.Steps.AttStep"; }
    bool IsStepReadyToDo(const UserConsentContext&) const override { return false; }
    engine::Task<> DoStep(const UserConsentSettings&, UserConsentLocalization&,
                          UserConsentContext&) override {
        co_return;
    }
};

/// The explanation that precedes that question.
class PrewarmedAttStep : public AttStep {
public:
    const char* TypeName() const override { return "Orvet.Steps.PrewarmedAttStep"; }
};

} // namespace Orvet::Steps
