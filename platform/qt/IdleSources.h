// The idle watcher's idle source: the one the session offers
// (platform/qt/IdleSourceProbe.h), opened on Qt's own connections where it
// needs them. Needs the QGuiApplication.
#pragma once

#include "platform/IdleSource.h"
#include "platform/qt/IdleSourceProbe.h"

#include <memory>
#include <string>

// The first source that answers; null when none does, with whyNone saying
// what was tried, in one line.
std::unique_ptr<IdleSource> OpenIdleSource(std::string& whyNone);

// Each kind on its own (null when the session does not offer it).
std::unique_ptr<IdleSource> OpenMutterIdleSource();
std::unique_ptr<IdleSource> OpenWaylandIdleSource(IdleSourceKind kind); // ExtIdleNotify or KdeIdle
std::unique_ptr<IdleSource> OpenX11IdleSource();
