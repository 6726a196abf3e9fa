// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_notice.h"

#include <private/qguiapplication_p.h>
#include <private/qspi_constant_mappings_p.h>
#include <private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>

namespace flexoria {

// A role of the application's own range, which the bridge is taught to tell as a notification.
QAccessible::Role noticeRole() {
    constexpr auto kNotice = static_cast<QAccessible::Role>(QAccessible::UserRole - 1);
    static bool taught = false;
    if (taught) return kNotice;
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    auto* bridge =
        integration ? dynamic_cast<QSpiAccessibleBridge*>(integration->accessibility()) : nullptr;
    if (!bridge) return QAccessible::AlertMessage; // no AT-SPI here (a test's offscreen screen)
    auto& roles = const_cast<QSpiAccessibleBridge::SpiRoleMapping&>(bridge->spiRoleNames());
    roles.insert(kNotice, RoleNames(ATSPI_ROLE_NOTIFICATION, QStringLiteral("notification"),
                                    QStringLiteral("notification")));
    taught = true;
    return kNotice;
}

} // namespace flexoria
