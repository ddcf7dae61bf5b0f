#pragma once

#include "engine/scene/component.h"
#include "services/identity/application_identity.h"

namespace engine {
class Text;
}

namespace Velmora::Application::Identity::TestDrive {

/// Requests the id when it starts, and shows the id or what went wrong.
class TestDriveBase : public engine::Component {
public:
    TestDriveBase(ApplicationIdentity& identity, engine::Text& output) : identity(identity), output(output) {}

protected:
    Options RequestOptions() const;
    void Show(const IdResult& result);

    ApplicationIdentity& identity;

private:
    engine::Text& output;
    Common::Async::CancellationSource lifetime;
};

/// Awaits the answer.
class TestDriveAsync : public TestDriveBase {
public:
    using TestDriveBase::TestDriveBase;

    void Start() override;

private:
    engine::Task<> Request();
};

/// Listens for the answer.
class TestDriveSync : public TestDriveBase {
public:
    using TestDriveBase::TestDriveBase;

    void Start() override;

private:
    engine::Task<> Request();
};

} // namespace Velmora::Application::Identity::TestDrive
