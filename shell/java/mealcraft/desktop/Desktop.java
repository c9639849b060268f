package mealcraft.desktop;

import com.common.android.ads.jni.BannerAdsJni;
import com.common.android.ads.jni.CrosspromoAdsJni;
import com.common.android.ads.jni.InterstitialAdsJni;
import com.common.android.ads.jni.NativeBannerAdsJni;
import com.common.android.ads.jni.RectAdsJni;
import com.common.android.ads.jni.RewardedAdsJni;
import com.common.android.analyticscenter.AnalyticsCenterJni;
import com.common.android.jni.STSystemFunction;
import com.common.android.moregame.MoreGamesJni;
import com.common.android.newsblast.NewsBlast;
import com.common.android.permission.PermissionJNI;
import com.common.android.system.SystemFunction;
import java.io.File;

/** The object through which the native shell starts the services. */
public final class Desktop {
    /** Binds the game's library and registers every component with it. */
    public void start(String library, String packageFolder, String dataFolder, boolean usesUserPictures,
                      boolean onlyLogsMail) {
        System.load(library);
        File pictures = usesUserPictures ? Folders.findUserPictures() : new File(dataFolder, "Pictures");
        Folders folders = new Folders(new File(packageFolder), new File(dataFolder), pictures);
        for (Component component : makeComponents(folders, new Mailer(onlyLogsMail), new Promotion(folders))) {
            component.nativeInit();
        }
    }

    public void settle() throws InterruptedException {
        Events.settle();
    }

    private static Component[] makeComponents(Folders folders, Mailer mailer, Promotion promotion) {
        return new Component[] {
            new BannerAdsJni(),
            new RectAdsJni(),
            new InterstitialAdsJni(),
            new CrosspromoAdsJni(),
            new RewardedAdsJni(),
            new NativeBannerAdsJni(),
            new AnalyticsCenterJni(),
            new SystemFunction(folders, mailer),
            new STSystemFunction(folders, mailer, promotion),
            new MoreGamesJni(promotion),
            new NewsBlast(),
            new PermissionJNI(),
        };
    }
}
