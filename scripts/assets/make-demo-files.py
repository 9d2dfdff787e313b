#!/usr/bin/env python3
"""Writes rosterpad's four demo invigilation files (fictitious exams).

Each demo is built as a UTF-8 INI text and encoded with `orvane encode`, the
project's own writer, into assets/rosterpad/demo/. Usage:
    scripts/assets/make-demo-files.py [path/to/orvane]
"""
import os
import random
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "rosterpad", "demo")
SAVE_TIME = "2026/12/01 9:00:00"


def unique(names):
    seen, out = set(), []
    for n in names:
        if n not in seen:
            seen.add(n)
            out.append(n)
    return out


def combine(seed, surnames, given, count):
    """count distinct surname+given names, picked in a fixed pseudo-random order."""
    rng = random.Random(seed)
    pool = [s + g for s in surnames for g in given]
    rng.shuffle(pool)
    pool = unique(pool)
    if len(pool) < count:
        raise SystemExit(f"not enough names for seed {seed}")
    return pool[:count]


# -- cartoon: animal families with playful given names -----------------------
def cartoon():
    animals = ["兔", "熊", "猫", "狗", "鸭", "鹅", "猴", "象", "狐", "鹿", "猪", "羊", "虎", "鼠", "蛙"]
    boys = ["大壮", "跳跳", "豆豆", "闹闹", "呆呆", "皮皮", "乐乐"]
    girls = ["小白", "萌萌", "圆圆", "朵朵", "甜甜", "妞妞", "花花"]
    males = combine(11, animals, boys, 30)
    females = combine(12, animals, girls, 30)
    return males, females


# -- Three Kingdoms: historical figures --------------------------------------
SG_MEN = """刘备 关羽 张飞 诸葛亮 赵云 马超 黄忠 魏延 姜维 庞统 法正 徐庶 马岱 王平 廖化 关平
曹操 曹丕 曹植 司马懿 夏侯惇 夏侯渊 张辽 许褚 典韦 徐晃 张郃 于禁 乐进 荀彧 荀攸 郭嘉 贾诩 程昱
孙权 孙策 孙坚 周瑜 鲁肃 吕蒙 陆逊 甘宁 太史慈 黄盖 程普 韩当 周泰 凌统 丁奉 徐盛
吕布 陈宫 袁绍 袁术 刘表 马腾 公孙瓒 华佗 孟获 邓艾 钟会 羊祜 陆抗""".split()
SG_WOMEN = """貂蝉 大乔 小乔 孙尚香 甄宓 黄月英 蔡文姬 王异 步练师 糜夫人 甘夫人 卞夫人
张春华 关银屏 鲍三娘 王元姬 辛宪英 郭女王 吴国太 樊氏""".split()


def three_kingdoms():
    return SG_MEN[:60], SG_WOMEN[:20]


# -- wuxia: compound surnames and sword-and-wind given names ----------------
def wuxia():
    surnames = ["慕容", "欧阳", "上官", "东方", "南宫", "司徒", "独孤", "西门", "公孙", "皇甫",
                "宇文", "端木", "萧", "燕", "楚", "沈", "叶", "陆", "苏", "云"]
    boys = ["无痕", "长空", "惊鸿", "逸尘", "傲天", "寒江", "孤城", "问剑", "行云", "星河",
            "青锋", "铁衣"]
    girls = ["飞雪", "若水", "凌霜", "听雨", "追月", "紫烟", "映雪", "清瑶", "素心", "红袖",
             "晚晴", "灵犀"]
    return combine(21, surnames, boys, 64), combine(22, surnames, girls, 56)


# -- Dream of the Red Chamber: the households' people ------------------------
HL_MEN = """贾宝玉 贾政 贾赦 贾珍 贾琏 贾蓉 贾蔷 贾环 贾兰 贾芸 贾芹 贾瑞 贾敬 贾代儒 薛蟠 薛蝌
柳湘莲 蒋玉菡 冯紫英 秦钟 甄宝玉 北静王 林如海 王子腾 赖大 林之孝 焦大 茗烟 李贵 钱启
锄药 扫红 墨雨 伴鹤 来旺 周瑞 吴新登 单大良 程日兴 詹光""".split()
HL_WOMEN = """林黛玉 薛宝钗 贾元春 贾探春 史湘云 妙玉 贾迎春 贾惜春 王熙凤 巧姐 李纨 秦可卿
贾母 王夫人 邢夫人 尤氏 薛姨妈 赵姨娘 周姨娘 尤二姐 尤三姐 薛宝琴 邢岫烟 李纹 李绮 香菱
袭人 晴雯 麝月 秋纹 碧痕 紫鹃 雪雁 莺儿 平儿 鸳鸯 琥珀 玻璃 翡翠 司棋 侍书 入画 抱琴 小红
金钏 玉钏 彩云 彩霞 五儿 四儿 芳官 龄官 藕官 蕊官 藕香 素云 丰儿 小鹊 绣橘 春纤 翠缕
佳蕙 傻大姐 刘姥姥 林红玉 宝蟾 善姐 娇杏 智能儿""".split()


def red_chamber():
    men = unique(HL_MEN)
    women = unique(HL_WOMEN)
    # The remaining people of the two households, named in the house style.
    extra_men = combine(31, ["贾", "王", "薛", "赖", "周", "林"],
                        ["福", "禄", "寿", "喜", "升", "兴", "旺", "顺", "安", "德", "忠", "仁"], 72)
    extra_women = combine(32, ["春", "秋", "翠", "碧", "绮", "玉", "香", "云", "彩", "素"],
                          ["桃", "杏", "梅", "莲", "菊", "兰", "萍", "霞", "烟", "绡", "檀", "篆"], 120)
    men = unique(men + [m for m in extra_men if m not in men])
    women = unique(women + [w for w in extra_women if w not in women])
    return men[:110], women[:130]


DEMOS = [
    # file name, exam, chief, deputy, rooms, backup, groups, start, school A, school B, builder
    ("2688年 卡通学院招生考试.jk", "2688年 卡通学院招生考试", "猫校长", "兔老师 熊主任",
     28, 1, 30, 1, "森林小学", "海洋小学", cartoon),
    ("2099年 三国新派精英技能大赛.jk", "2099年 三国新派精英技能大赛", "水镜先生", "庞德公 黄承彦",
     36, 2, 40, 101, "蜀汉书院", "东吴学堂", three_kingdoms),
    ("2188 武林争霸 南岳考区.jk", "2188 武林争霸 南岳考区", "逍遥子", "铁笔判官 玉面书生",
     55, 2, 60, 2001, "华山剑派", "峨眉剑派", wuxia),
    ("2069年 红楼高招 怡红院考点.jk", "2069年 红楼高招 怡红院考点", "贾代善", "贾代化 史太君",
     110, 4, 120, 10081, "荣国府", "宁国府", red_chamber),
]


def build_ini(exam, chief, deputy, rooms, backup, groups, start, school_a, school_b, builder):
    males, females = builder()
    people = [(n, "男") for n in males] + [(n, "女") for n in females]
    if len(people) != 2 * groups:
        raise SystemExit(f"{exam}: {len(people)} names for {groups} groups")
    rng = random.Random(exam)
    rng.shuffle(people)
    lines = ["[参数]", f"考试名称={exam}", f"主考={chief}", f"副主考={deputy}",
             f"考场数={rooms}", f"备用考场数={backup}", f"监考员组数={groups}", "连续序号吗=是",
             f"连续序号考场起始序号={start}", f"甲校名称={school_a}", f"乙校名称={school_b}",
             "[文件]", f"保存时间={SAVE_TIME}", "[数据]"]
    for n in range(1, groups + 1):
        a, b = people[2 * n - 2], people[2 * n - 1]
        lines += [f"{n}J={a[0]},{a[1]}", f"{n}Y={b[0]},{b[1]}"]
    lines.append("[自定义考场名称]")
    lines += [f"{m}=" for m in range(1, groups + 1)]
    return "\r\n".join(lines) + "\r\n"


def main():
    orvane = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "bin", "orvane")
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for spec in DEMOS:
            ini = os.path.join(tmp, "demo.ini")
            with open(ini, "w", encoding="utf-8", newline="") as f:
                f.write(build_ini(*spec[1:]))
            subprocess.run([orvane, "encode", ini, os.path.join(OUT, spec[0])], check=True)
            print("wrote", spec[0])


if __name__ == "__main__":
    main()
