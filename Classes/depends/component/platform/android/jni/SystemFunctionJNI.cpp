/*
 * Holds the wire table of the SystemFunction component and passes it to the shared SystemBridge.
 * The operations themselves are written in the header and find their rows here by name or alias.
 * Each row ties such a name to a Java signature and to the texts logged on failure.
 */
#include "depends/component/platform/android/jni/SystemFunctionJNI.h"

namespace game {
namespace {

// A row's return type has to fit the type its caller asks for. listAssetFiles ends in I, so
// JavaCall yields an int and ask() returns it; were it Z, the answer would be a bool and the
// caller would get the fallback 0 every time.
std::vector<JavaMethod> methods()
{
    // SystemBridge uses one set of operation names for two components. Java's isTablet therefore
    // carries the alias isTabletAvailable, the name SystemBridge calls, while sendEmail() looks
    // for the row sendMailByIntent. Renaming a row without its caller breaks the link, and the
    // compiler does not notice, since both are plain strings.
    return {
        {.name = "popAlertDialog",
         .signature = "(Ljava/lang/String;)V",
         .lookupFailure = "get Method popAlertDialog id Failed!",
         .callFailure = "SystemFunctionJNI::popAlertDialog() failed!",
         .missingFailure = "pop error!MethodPopAlertDialog is null"},
        {"makeToast", "(Ljava/lang/String;)V", "get Method makeToast id Failed!",
         "SystemFunctionJNI::makeToast() failed!"},
        {.name = "refreshDCIM",
         .signature = "(Ljava/lang/String;)V",
         .lookupFailure = "get MethodRefreshDCIM id Failed!",
         .callFailure = "SystemFunctionJNI::refreshDCIM() failed!",
         .traced = true},
        {.name = "listAssetFiles",
         .signature = "(Ljava/lang/String;)I",
         .lookupFailure = "get MethodListAsset id Failed!",
         .callFailure = "SystemFunctionJNI::listAssetFiles() failed!",
         .traced = true},
        {"getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!",
         "SystemFunctionJNI::getSdCardPath() failed!"},
        {"checkNetworkAvailable", "()Z", "get MethodCheckNetworkAvailable id Failed!",
         "SystemFunctionJNI::checkNetworkAvailable() failed!"},
        {.name = "isTablet",
         .signature = "()Z",
         .lookupFailure = "get MethodIsTableAvailable id Failed!",
         .callFailure = "SystemFunctionJNI::isTabletAvailable() failed!",
         .alias = "isTabletAvailable"},
        {"densityScale", "()F", "get MethodDensityScale id Failed!", "SystemFunctionJNI::densityScale() failed!"},
        {.name = "rateUs",
         .signature = "()V",
         .lookupFailure = "get MethodRateUs id Failed!",
         .callFailure = "SystemFunctionJNI::rateUs() failed!",
         .traced = true},
        {"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V", "get MethodSendEmail id Failed!",
         "SystemFunctionJNI::sendEmail() failed!"},
        {"sendEmailAndFilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         "get MethodSendEmailAndFilePic id Failed!", "SystemFunctionJNI::sendEmailAndFilePic() failed!"},
        {.name = "endSession",
         .signature = "()V",
         .lookupFailure = "get MethodEndSession id Failed!",
         .callFailure = "SystemFunctionJNI::endSession() failed!",
         .traced = true},
    };
}

} // namespace

// Leaves allOrNothing at false, unlike SystemFunctionManager, so a partly matching Java class is
// still of use.
SystemFunctionJNI::SystemFunctionJNI()
    : SystemBridge({
          .classFailure = "get SystemFunction class Failed!",
          .objectFailure = "Cache Java Obj Failed!",
          .methods = methods(),
      })
{}

} // namespace game
