/*
 * Remembers the application constructed last for getInstance, and passes links on to the host.
 */
#include "engine/host/Application.h"

#include "engine/host/Host.h"

namespace engine {
namespace {

Application* instance = nullptr;

} // namespace

Application::Application()
{
    instance = this;
}

Application::~Application()
{
    // An older application that goes must not clear a newer one.
    if (instance == this)
        instance = nullptr;
}

Application* Application::getInstance()
{
    return instance;
}

bool Application::openLink(const std::string& address)
{
    return host().openLink(address);
}

} // namespace engine
