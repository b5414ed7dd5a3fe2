// The wire records as a .NET peer defines them: the reference the interop check
// serialises with the standard BinaryFormatter.
using System;
using System.Reflection;

[assembly: AssemblyVersion("1.0.0.0")]
[assembly: AssemblyCulture("")]

namespace Protocol.Dto
{
    [Serializable] public class 游戏信息 { public string 游戏版本; }

    [Serializable] public class 服务器返回信息 { public int 响应代码; public string 标题; public string 信息; }

    [Serializable]
    public class 排行榜基础数据
    {
        public int id; public string name; public int 分数; public int 游戏时间; public int 载具id; public string 平台; public int 游戏模式;
    }

    [Serializable] public class 排行榜详细数据 : 排行榜基础数据 { public int 困难等级; public int 困难进度; public int 金钱; public string 游戏版本; }

    [Serializable]
    public class 排行榜数据_被动道具
    {
        public int 道具id; public int 道具数量;
        public 排行榜数据_被动道具() { }
        public 排行榜数据_被动道具(int 道具id, int 道具数量) { this.道具id = 道具id; this.道具数量 = 道具数量; }
    }

    [Serializable]
    public class 排行榜玩家战绩 { public 排行榜详细数据 数据; public int[] 武器列表; public int[] 僚机武器列表; public 排行榜数据_被动道具[] 被动道具; }

    [Serializable] public class 公告 { public string 内容; }

    [Serializable] public class 反馈数据 { public int 类型; public string 内容; public string 名称; public string 游戏版本; }

    [Serializable] public class 赞助基础数据 { public int id; public string 名称; public int 数值; public string 留言; }

    [Serializable] public class 赞助详细数据 : 赞助基础数据 { }

    [Serializable] public class 动态数据 { public DateTime time; }
}
