/*
 * Holds the wire table of the STSystemFunction component, a second and wider set of system
 * operations over the same SystemBridge. Shared operations keep the names that SystemBridge calls,
 * and the rest serve the functions this class adds. Where Java's name differs from the game's, or
 * occurs twice, an alias tells the rows apart. Every row has a lookup failure text, so none of the
 * methods is optional.
 */
#include "depends/component/platform/android/jni/SystemFunctionManager.h"

namespace game {
namespace {

// Signatures must agree with the arguments at the call: the two rows that send a picture take
// three strings, for subject, body and path, in that order.
std::vector<JavaMethod> methods()
{
    // Java's rating is looked up twice. The first row answers to "rating", and the later one, by
    // its alias, to "rateUs", so both game functions reach the same Java method but log different
    // texts. In the same way doNewsBlast() finds newsBlast. Without the alias, rateUs() would have
    // no row to match.
    return {
        {"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V", "get Method SendEmail id Failed!",
         "SystemFunctionManager::sendEmail() failed!"},
        {"popAlertDialog", "(Ljava/lang/String;)V", "get Method popAlertDialog id Failed!",
         "SystemFunctionManager::popAlertDialog() failed!"},
        {"makeToast", "(Ljava/lang/String;)V", "get Method makeToast id Failed!",
         "SystemFunctionManager::makeToast() failed!"},
        {"showMoreGame", "()V", "get Method ShowMoreGame id Failed!", "SystemFunctionManager::showMoreGame() failed!"},
        {"go2MarketDetail", "(Ljava/lang/String;)V", "get MethodGo2MarketDetail id Failed!",
         "SystemFunctionManager::Go2MarketDetail() failed!"},
        {"rating", "()V", "get MethodRating id Failed!", "SystemFunctionManager::rating() failed!"},
        {"contactUs", "()V", "get MethodContactUs id Failed!", "SystemFunctionManager::ContactUs() failed!"},
        {"sendEmailAndAssetPic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         "get MethodSendEmailAndAssetPic id Failed!", "SystemFunctionManager::sendEmailAndAssetPic() failed!"},
        {"sendEmailAndFilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         "get MethodSendEmailAndFilePic id Failed!", "SystemFunctionManager::sendEmailAndFilePic() failed!"},
        {"getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!",
         "SystemFunctionManager::getSdCardPath() failed!"},
        {"checkNetworkAvailable", "()Z", "get MethodCheckNetworkAvailable id Failed!",
         "SystemFunctionManager::checkNetworkAvailable() failed!"},
        {"isTabletAvailable", "()Z", "get MethodIsTableAvailable id Failed!",
         "SystemFunctionManager::isTabletAvailable() failed!"},
        {"densityScale", "()F", "get MethodDensityScale id Failed!", "SystemFunctionManager::densityScale() failed!"},
        {.name = "rating",
         .signature = "()V",
         .lookupFailure = "get MethodRateUs id Failed!",
         .callFailure = "SystemFunctionManager::rateUs() failed!",
         .alias = "rateUs"},
        {.name = "newsBlast",
         .signature = "()V",
         .lookupFailure = "get MethodNewsBlast id Failed!",
         .callFailure = "SystemFunctionManager::doNewsBlast() failed!",
         .traced = true,
         .alias = "doNewsBlast"},
        {.name = "refreshDCIM",
         .signature = "(Ljava/lang/String;)V",
         .lookupFailure = "get MethodRefreshDCIM id Failed!",
         .callFailure = "SystemFunctionManager::refreshDCIM() failed!",
         .traced = true},
        {.name = "listAssetFiles",
         .signature = "(Ljava/lang/String;)I",
         .lookupFailure = "get MethodListAsset id Failed!",
         .callFailure = "SystemFunctionManager::listAssetFiles() failed!",
         .traced = true},
    };
}

} // namespace

// With allOrNothing set, one missing Java method leaves the whole bridge without effect, so a row
// may be added only together with its Java method.
SystemFunctionManager::SystemFunctionManager()
    : SystemBridge({
          .classFailure = "get STSystemFunction class Failed!",
          .objectFailure = "Cache stSFJava Failed!",
          .allOrNothing = true,
          .methods = methods(),
      })
{}

} // namespace game
